// Moving the focus and, with it, the activation (the focus window's top-level window is the active one).
#pragma once

#include "platform/win.h"

namespace platform::win {

// Sends WM_ACTIVATE and WM_SETFOCUS to the windows losing and gaining them. hwnd NULLHANDLE removes both.
BOOL ChangeFocus(HWND hwnd);

}  // namespace platform::win
