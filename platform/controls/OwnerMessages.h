// What a control tells its owner: notifications, and the keys it does not use itself.
#pragma once

#include "platform/win.h"

namespace platform::controls {

// WM_CONTROL to the owner: the control's id and `code` in mp1, `mp2` as given.
MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2);
// A key the control does not use goes on to its owner (a dialog moves the focus or presses a button with it).
MRESULT PassKeyToOwner(HWND hwnd, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
