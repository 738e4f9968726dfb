// Test drivers for the platform: the virtual clock, running until every message queue is idle, input
// injection and a few observations (alarms sounded). Message recording and sequence comparison for tests live
// in tests/support (MessageRecorder, ExpectSequence).
#pragma once

#include "platform/types.h"
#include "platform/win_inputstream.h"

namespace platform::sim {

// Switches the platform clock to virtual time starting at `start` milliseconds, or back to real time.
void UseVirtualClock(bool on, ULONG start = 0);
// Advances the virtual clock; waits and timers falling due wake up. Call RunUntilIdle to let them run.
void AdvanceClock(ULONG ms);
ULONG Now();

// Processes messages until every queue of the process is idle: nothing sent, posted, input, paint or due
// timer left, and every other thread with a queue waiting for messages. If the calling thread has a queue,
// its messages are dispatched here. Returns false if that did not happen within `realTimeoutMs`.
bool RunUntilIdle(ULONG realTimeoutMs = 5000);

// Input injection (screen coordinates, origin bottom-left).
void MovePointer(LONG x, LONG y);
void PressButton(ULONG button);
void ReleaseButton(ULONG button);
void Click(ULONG button);
void PressKey(UCHAR scanCode, USHORT virtualKey = 0, USHORT character = 0);
void ReleaseKey(UCHAR scanCode, USHORT virtualKey = 0, USHORT character = 0);

// Number of WinAlarm calls since the process started, by kind (WA_WARNING, WA_NOTE, WA_ERROR).
ULONG AlarmCount(ULONG kind);

}  // namespace platform::sim
