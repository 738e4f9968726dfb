// Whether the window system is idle, for the test drivers: every thread with a queue is waiting for messages
// and has nothing it would accept; the calling thread's own queue holds nothing but perhaps WM_QUIT.
#pragma once

#include <cstdint>

#include "platform/win.h"

namespace platform::win {

bool AllQueuesIdle();
std::uint64_t Activity();
// Dispatches everything the calling thread's queue holds except WM_QUIT; false when it has no queue.
bool DispatchPending();
unsigned long AlarmCount(unsigned long kind);
// Whether a message sent to a window of the queue waits there.
bool SentMessageWaiting(HMQ hmq);
// Whether the procedure now called on this thread receives the message WinDispatchMsg is delivering; true
// once per dispatch.
bool ClaimDispatched(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::win
