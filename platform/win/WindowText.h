// WinDefWindowProc's handling of WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS: the window text kept by the
// window manager.
#pragma once

#include "platform/win.h"

namespace platform::win {

struct Window;

MRESULT DefaultWindowParams(HWND hwnd, ULONG msg, PWNDPARAMS wp);
// WM_QUERYWINDOWPARAMS's answer from the window's text; under the window manager's lock.
MRESULT QueryWindowParams(const Window& w, PWNDPARAMS wp);

}  // namespace platform::win
