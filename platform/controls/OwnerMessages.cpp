#include "controls/OwnerMessages.h"

namespace platform::controls {

MRESULT NotifyOwner(HWND hwnd, USHORT code, MPARAM mp2) {
    const USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
    return WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CONTROL, MPFROM2SHORT(id, code), mp2);
}

}  // namespace platform::controls
