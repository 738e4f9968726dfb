// Creating and destroying windows and queues.
#pragma once

#include "platform/win.h"

namespace platform::win {

struct ThreadState;
struct Window;

// Destroys a window of the calling thread: HK_DESTROYWINDOW, WM_DESTROY, then its children and the windows
// it owns, then the handle. Safe from inside the window's own procedure.
void DestroyOwnedWindow(Window* w);

// Ends a thread's queue: destroys its windows as WinDestroyWindow does, with every notification, releases
// the threads waiting on messages sent to it with 0 and drops its hooks.
void EndQueue(ThreadState& thread);

}  // namespace platform::win
