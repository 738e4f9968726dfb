// WinDefWindowProc's handling of WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS: the window text kept by the
// window manager.
#pragma once

#include "platform/win.h"

namespace platform::win {

MRESULT DefaultWindowParams(HWND hwnd, ULONG msg, PWNDPARAMS wp);

}  // namespace platform::win
