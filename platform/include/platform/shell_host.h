// Starting and stopping the Window List, for the desktop host and tests. The Window List is a hidden
// top-level frame whose FID_CLIENT child has the class "WindowList"; it runs on a shell thread of its own
// (own anchor block, queue and message loop) and its client is sent WM_SWITCHLISTNOTIFY for every change
// of the switch list. While no Window List runs, the switch list changes without notifications.
#pragma once

#include "platform/types.h"

namespace platform::shell {

// Starts the Window List thread and waits until its windows exist; true when it runs (or already ran).
bool StartWindowList();
// Ends the Window List thread after it has destroyed its windows and its queue; waits for the end.
void StopWindowList();

}  // namespace platform::shell
