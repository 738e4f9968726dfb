#include "gpi/WindowSystemLink.h"

#include "platform/win.h"

namespace platform::gpi {

std::optional<LONG> SysColor(LONG index) {
    if (index < SYSCLR_FIRST || index > SYSCLR_LAST) return std::nullopt;
    return WinQuerySysColor(HWND_DESKTOP, index, 0);
}

SIZEL BorderSize() {
    return SIZEL{WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER), WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER)};
}

}  // namespace platform::gpi
