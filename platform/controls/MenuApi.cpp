// WinLoadMenu (menus of the resource table) and WinPopupMenu.
#include <algorithm>
#include <cstring>

#include "controls/MenuMode.h"
#include "controls/MenuModel.h"
#include "platform/gpi_errors.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_fail.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

HWND BuildMenu(HWND parent, HWND owner, ULONG id, ULONG style, std::span<const MENUITEMTEMPLATE> items) {
    HWND menu =
        WinCreateWindow(parent, WC_MENU, "", style, 0, 0, 0, 0, owner, HWND_BOTTOM, id, nullptr, nullptr);
    if (!menu) return NULLHANDLE;
    for (const MENUITEMTEMPLATE& t : items) {
        HWND submenu = NULLHANDLE;
        if (!t.submenu.empty()) submenu = BuildMenu(HWND_OBJECT, menu, t.id, 0, t.submenu);
        const std::string text(t.pszText);
        MENUITEM record{
            MIT_END, USHORT(t.afStyle | (submenu ? MIS_SUBMENU : 0)), t.afAttribute, t.id, submenu, 0};
        WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&record), MPFROMP(text.c_str()));
    }
    return menu;
}

bool IsMenu(HWND hwnd) {
    char name[4] = {};
    return WinQueryClassName(hwnd, sizeof name, name) > 0 && std::strcmp(name, WC_MENU) == 0;
}

// Where the popup goes: its lower-left corner at (x, y), or the item idItem under the point; kept inside
// the parent when asked.
POINTL PopupCorner(HWND parent, HWND menu, const MenuState& state, LONG x, LONG y, LONG idItem, ULONG fs,
                   SIZEL size) {
    POINTL corner{x, y};
    if (fs & PU_POSITIONONITEM) {
        for (size_t i = 0; i < state.items.size(); ++i) {
            if (state.items[i].id != idItem) continue;
            WinSetWindowPos(menu, NULLHANDLE, 0, 0, size.cx, size.cy, SWP_SIZE);
            const RECTL rc = ItemRect(menu, state, i);
            corner = POINTL{x - (rc.xRight - rc.xLeft) / 2, y - (rc.yBottom + rc.yTop) / 2};
        }
    }
    RECTL area{0, 0, 0, 0};
    WinQueryWindowRect(parent, &area);
    if (fs & PU_HCONSTRAIN)
        corner.x = std::clamp(corner.x, area.xLeft, std::max(area.xLeft, area.xRight - size.cx));
    if (fs & PU_VCONSTRAIN)
        corner.y = std::clamp(corner.y, area.yBottom, std::max(area.yBottom, area.yTop - size.cy));
    return corner;
}

}  // namespace
}  // namespace platform::controls

using namespace platform::controls;

HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu) {
    const MENURESOURCE* resource = platform::FindMenuResource(hmod, idMenu);
    if (resource == nullptr) return NULLHANDLE;
    const bool frame =
        hwndFrame && (LONGFROMMR(WinSendMsg(hwndFrame, WM_QUERYFRAMEINFO, nullptr, nullptr)) & FI_FRAME);
    const HWND parent = frame ? hwndFrame : HWND_OBJECT;
    return BuildMenu(parent, hwndFrame, frame ? FID_MENU : idMenu, frame ? (WS_VISIBLE | MS_ACTIONBAR) : 0,
                     resource->items);
}

BOOL WinPopupMenu(HWND hwndParent, HWND hwndOwner, HWND hwndMenu, LONG x, LONG y, LONG idItem, ULONG fs) {
    MenuState* state = IsMenu(hwndMenu) ? FindMenu(hwndMenu) : nullptr;
    if (state == nullptr || !WinIsWindow(NULLHANDLE, hwndParent)) {
        return platform::Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    }
    WinSetParent(hwndMenu, hwndParent, FALSE);
    WinSetOwner(hwndMenu, hwndOwner);
    const SIZEL size = MenuSize(hwndMenu, *state);
    const POINTL corner = PopupCorner(hwndParent, hwndMenu, *state, x, y, idItem, fs, size);
    state->selected = -1;
    if (fs & (PU_POSITIONONITEM | PU_SELECTITEM))
        WinSendMsg(hwndMenu, MM_SELECTITEM, MPFROMSHORT(USHORT(idItem)), nullptr);
    WinSetWindowPos(hwndMenu, HWND_TOP, corner.x, corner.y, size.cx, size.cy,
                    SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW);
    MenuMode::Begin(hwndMenu, hwndMenu, hwndOwner, fs);
    return TRUE;
}
