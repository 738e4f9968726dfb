#include "bar/ButtonProc.h"

#include "platform/win_controls.h"

namespace {

PFNWP pfnButtonProc = nullptr;

}  // namespace

PFNWP ButtonProc() {
    if (pfnButtonProc == nullptr) {
        CLASSINFO info{};
        WinQueryClassInfo(WinQueryAnchorBlock(HWND_DESKTOP), WC_BUTTON, &info);
        pfnButtonProc = info.pfnWindowProc;
    }
    return pfnButtonProc;
}
