// Whether an EWMH window manager runs on the display: the bar follows the clients it lists.
#pragma once

#include <X11/Xlib.h>

namespace host {

// True when the root's _NET_SUPPORTING_WM_CHECK names a window whose own property names itself.
bool EwmhWindowManagerRunning(Display* display);

}  // namespace host
