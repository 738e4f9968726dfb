// Test drivers for the platform: the virtual clock, running until every message queue is idle, input
// injection, a few observations (alarms sounded), the composed screen and PNG images of it, and drops from
// the colour and font palettes. Message recording and sequence comparison for tests live
// in tests/support (RecordingWindow, ExpectSequence).
#pragma once

#include <string_view>

#include "platform/types.h"
#include "platform/win_inputstream.h"

// cairo's image type, declared as cairo.h declares it, so that this header needs no cairo include path.
typedef struct _cairo_surface cairo_surface_t;

namespace platform::sim {

// Switches the platform clock to virtual time starting at `start` milliseconds, or back to real time.
void UseVirtualClock(bool on, ULONG start = 0);
// Advances the virtual clock; waits and timers falling due wake up. Call RunUntilIdle to let them run.
void AdvanceClock(ULONG ms);
ULONG Now();

// Processes messages until every queue of the process is idle: nothing sent, posted, input, paint or due
// timer left, every other thread with a queue waiting for messages, and no thread just started by
// DosCreateThread still on its way to its queue (or to a first wait). If the calling thread has a queue,
// its messages are dispatched here. Returns false if that did not happen within `realTimeoutMs` (a net
// for a desktop that never settles: it returns as soon as all is idle, so a machine under load that needs
// seconds to open a notebook of dialogs must not fail it).
bool RunUntilIdle(ULONG realTimeoutMs = 20000);
// Whether a message sent to a window of the queue waits there, not yet processed.
bool SentMessageWaiting(HMQ hmq);

// Input injection (screen coordinates, origin bottom-left).
void MovePointer(LONG x, LONG y);
void PressButton(ULONG button);
void ReleaseButton(ULONG button);
void Click(ULONG button);
void PressKey(UCHAR scanCode, USHORT virtualKey = 0, USHORT character = 0);
void ReleaseKey(UCHAR scanCode, USHORT virtualKey = 0, USHORT character = 0);

// Whether the window procedure now running on the calling thread was called by WinDispatchMsg with this
// message (posted, input, WM_PAINT or WM_TIMER taken from the queue) rather than sent to it. True once per
// dispatch, so a message the procedure then sends to itself counts as sent.
bool ClaimDispatched(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Number of WinAlarm calls since the process started, by kind (WA_WARNING, WA_NOTE, WA_ERROR).
ULONG AlarmCount(ULONG kind);

// The screen composed in z-order: the desktop in its system colour (SYSCLR_BACKGROUND) and every visible
// top-level window's surface on it, bottom to top, and with `withPointer` the pointer shown where the user
// would see it. A new image that the caller releases with cairo_surface_destroy.
cairo_surface_t* ComposeScreen(bool withPointer = false);
// Writes the composed screen, or what one window shows (its part of its top-level window's surface), to a
// PNG file; false when the window is none or the file cannot be written.
bool WriteScreenPng(const char* path, bool withPointer = false);
bool WriteWindowPng(HWND hwnd, const char* path);

// A colour dropped on a window from the colour palette: `ppId` is PP_FOREGROUNDCOLOR or PP_BACKGROUNDCOLOR
// and `rgb` 0x00RRGGBB. A font dropped from the font palette: "10.Helv". The window gets the presentation
// parameter as if WinSetPresParam had been called.
BOOL DropColor(HWND hwnd, ULONG ppId, LONG rgb);
BOOL DropFont(HWND hwnd, std::string_view fontNameSize);

}  // namespace platform::sim
