#include "wayland/WindowKinds.h"

#include <cstring>

#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace platform::wayland {
namespace {

HWND TopLevelOf(HWND hwnd) {
    for (HWND parent; (parent = WinQueryWindow(hwnd, QW_PARENT)) != NULLHANDLE && parent != HWND_DESKTOP &&
                      parent != HWND_OBJECT;)
        hwnd = parent;
    return hwnd;
}

bool HasClass(HWND hwnd, const char* name) {
    char className[16] = "";
    WinQueryClassName(hwnd, sizeof className, className);
    return std::strcmp(className, name) == 0;
}

}  // namespace

WindowKind KindOf(HWND hwnd) {
    if (WinWindowFromID(hwnd, FID_TITLEBAR) != NULLHANDLE) return WindowKind::Dialog;
    if (HasClass(hwnd, WC_MENU)) return WindowKind::Menu;
    // A window with a client counts as a frame (the cycle window): no flyover.
    const bool frame = HasClass(hwnd, WC_FRAME) || WinWindowFromID(hwnd, FID_CLIENT) != NULLHANDLE;
    if (!frame && OwnerTopLevelOf(hwnd) != NULLHANDLE) return WindowKind::Flyover;
    return WindowKind::Plain;
}

HWND OwnerTopLevelOf(HWND hwnd) {
    const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
    if (owner == NULLHANDLE) return NULLHANDLE;
    const HWND topLevel = TopLevelOf(owner);
    return topLevel == hwnd ? NULLHANDLE : topLevel;
}

bool ShowsAtAnEdge(HWND hwnd) {
    return WinQueryWindow(hwnd, QW_OWNER) == NULLHANDLE;
}

}  // namespace platform::wayland
