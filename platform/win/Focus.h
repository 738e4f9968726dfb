// Moving the focus and, with it, the activation (the focus window's top-level window is the active one).
#pragma once

#include "platform/win.h"

namespace platform::win {

// Sends WM_ACTIVATE and WM_SETFOCUS to the windows losing and gaining them. hwnd NULLHANDLE removes both.
// A newly active top-level window is raised to the top of the z-order.
BOOL ChangeFocus(HWND hwnd);

// When top-level window `leaving` (being hidden, minimized or destroyed) is the active one, hands the
// activation to the topmost other frame that is visible, not minimized and enabled, or to none.
void PassActivationOn(HWND leaving);

}  // namespace platform::win
