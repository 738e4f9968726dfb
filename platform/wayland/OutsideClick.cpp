#include "wayland/OutsideClick.h"

#include "platform/win.h"
#include "platform/win_inputstream.h"
#include "platform/win_system.h"
#include "wayland/PointerInput.h"

namespace platform::wayland {
namespace {

bool Inside(const LayoutRect& rect, int x, int y) {
    return x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
}

}  // namespace

POINTL LayoutPointOutsideMenus(int x, int y, const std::vector<LayoutRect>& menus, int screenWidth,
                               int screenHeight) {
    for (const LayoutRect& menu : menus) {
        if (!Inside(menu, x, y)) continue;
        const POINTL outside = LayoutPointOutside(menu, x, y, screenWidth, screenHeight);
        x = static_cast<int>(outside.x), y = static_cast<int>(outside.y);
    }
    return {x, y};
}

void ClickOutsideMenus(const std::vector<LayoutRect>& menus) {
    const int screenWidth = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    const int screenHeight = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    POINTL at{};
    WinQueryPointerPos(HWND_DESKTOP, &at);
    const POINTL layout = LayoutPointOutsideMenus(
        static_cast<int>(at.x), screenHeight - 1 - static_cast<int>(at.y), menus, screenWidth, screenHeight);
    const POINTL screen = ScreenPointOf(static_cast<int>(layout.x), static_cast<int>(layout.y));
    InputStream::MovePointer(screen.x, screen.y);
    InputStream::Button(1, true);
    InputStream::Button(1, false);
    InputStream::MovePointer(screen.x, screen.y);
}

}  // namespace platform::wayland
