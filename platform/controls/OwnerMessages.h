// What a control tells its owner. (Keys a control does not use reach the owner through WinDefWindowProc.)
#pragma once

#include "platform/win.h"

namespace platform::controls {

// WM_CONTROL to the owner: the control's id and `code` in mp1, `mp2` as given.
MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2);

}  // namespace platform::controls
