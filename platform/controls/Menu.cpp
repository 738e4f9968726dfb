#include "controls/Menu.h"

#include <cctype>

#include "controls/ControlPainting.h"
#include "controls/MenuMessages.h"
#include "controls/MenuMode.h"
#include "controls/MenuModel.h"
#include "controls/MenuPainting.h"
#include "controls/StateTable.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

StateTable<MenuState> gMenus;

bool IsBar(HWND hwnd) {
    return WinQueryWindowULong(hwnd, QWL_STYLE) & (MS_ACTIONBAR | MS_TITLEBUTTON);
}

void Select(HWND hwnd, MenuState& state, LONG index) {
    if (state.selected == index) return;
    state.selected = index;
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

// An item with a submenu opens it; any other choosable item ends menu mode with its command.
void Choose(HWND hwnd, MenuState& state, LONG index, bool byPointer) {
    if (index < 0 || size_t(index) >= state.items.size()) return;
    const MenuItem& item = state.items[size_t(index)];
    if (!Choosable(item)) return;
    Select(hwnd, state, index);
    if (item.submenu) {
        MenuMode::OpenSubmenu(hwnd, size_t(index));
        return;
    }
    MenuMode::End(hwnd, item.id, byPointer);
}

// A menu bar outside menu mode: a click on an item with a submenu drops it down; any other item is a
// command at once (the frame's min/max buttons).
void BarClick(HWND hwnd, MenuState& state, POINTL pt) {
    const LONG index = ItemAt(hwnd, state, pt);
    if (index < 0 || !Choosable(state.items[size_t(index)])) return;
    const MenuItem& item = state.items[size_t(index)];
    if (!item.submenu) {
        const bool sys = item.style & MIS_SYSCOMMAND;
        WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), sys ? WM_SYSCOMMAND : WM_COMMAND, MPFROMSHORT(item.id),
                   MPFROM2SHORT(CMDSRC_MENU, TRUE));
        return;
    }
    Select(hwnd, state, index);
    HWND submenu = item.submenu;
    const RECTL rc = ItemRect(hwnd, state, size_t(index));
    MenuState* sub = FindMenu(submenu);
    if (sub == nullptr) return;
    const SIZEL size = MenuSize(submenu, *sub);
    POINTL corner{rc.xLeft, rc.yBottom - size.cy};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &corner, 1);
    WinSetParent(submenu, HWND_DESKTOP, FALSE);
    WinSetWindowPos(submenu, HWND_TOP, corner.x, corner.y, size.cx, size.cy,
                    SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW);
    MenuMode::Begin(hwnd, submenu, WinQueryWindow(hwnd, QW_OWNER), PU_MOUSEBUTTON1 | PU_KEYBOARD);
}

// Pointer messages in menu mode reach the innermost open menu (it holds the capture); they act on the open
// menu under the pointer.
void Pointer(HWND hwnd, ULONG msg, MPARAM mp1) {
    POINTL screen = PointFromMp(mp1);
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &screen, 1);
    HWND target = MenuMode::OpenMenuAt(screen);
    const bool down = msg == WM_BUTTON1DOWN || msg == WM_BUTTON2DOWN || msg == WM_BUTTON3DOWN;
    if (!target) {
        if (down) MenuMode::End(NULLHANDLE, 0, true);
        return;
    }
    MenuState* state = FindMenu(target);
    POINTL pt = screen;
    WinMapWindowPoints(HWND_DESKTOP, target, &pt, 1);
    const LONG index = ItemAt(target, *state, pt);
    if (msg == WM_MOUSEMOVE || down) {
        if (index >= 0) Select(target, *state, index);
        if (down) MenuMode::CloseAbove(target);
        return;
    }
    const ULONG button = msg == WM_BUTTON1UP ? 1 : msg == WM_BUTTON2UP ? 2 : 3;
    if (index >= 0 && MenuMode::ButtonChooses(button)) Choose(target, *state, index, true);
}

LONG NextSelectable(const MenuState& state, LONG from, LONG step) {
    const LONG count = LONG(state.items.size());
    for (LONG i = 1; i <= count; ++i) {
        const LONG index = ((from + step * i) % count + count) % count;
        if (!(state.items[size_t(index)].style & MIS_SEPARATOR)) return index;
    }
    return -1;
}

LONG ItemWithMnemonic(const MenuState& state, char ch) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (size_t i = 0; i < state.items.size(); ++i) {
        if (Mnemonic(state.items[i].text) == lower) return LONG(i);
    }
    return -1;
}

MRESULT Key(HWND hwnd, MenuState& state, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if (!MenuMode::IsOpen(hwnd) || (flags & KC_KEYUP) || state.items.empty()) return MRFROMLONG(FALSE);
    const USHORT vk = flags & KC_VIRTUALKEY ? SHORT2FROMMP(mp2) : 0;
    switch (vk) {
        case VK_UP:
            Select(hwnd, state, NextSelectable(state, state.selected < 0 ? 0 : state.selected, -1));
            break;
        case VK_DOWN:
            Select(hwnd, state, NextSelectable(state, state.selected, 1));
            break;
        case VK_NEWLINE:
        case VK_ENTER:
            Choose(hwnd, state, state.selected, false);
            break;
        case VK_RIGHT:
            if (state.selected >= 0 && state.items[size_t(state.selected)].submenu)
                Choose(hwnd, state, state.selected, false);
            break;
        case VK_LEFT:
        case VK_ESC:
            MenuMode::CloseInnermost();
            break;
        default:
            if (flags & KC_CHAR) {
                const LONG index = ItemWithMnemonic(state, static_cast<char>(SHORT1FROMMP(mp2)));
                if (index >= 0 && !Choosable(state.items[size_t(index)])) WinAlarm(HWND_DESKTOP, WA_WARNING);
                Choose(hwnd, state, index, false);
            }
            break;
    }
    return MRFROMLONG(TRUE);
}

// The focus leaving the open menus for another window ends menu mode.
void FocusChange(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp2) || !MenuMode::IsOpen(hwnd)) return;
    HWND next = HWNDFROMMP(mp1);
    if (!MenuMode::IsOpen(next)) MenuMode::End(NULLHANDLE, 0, false);
}

MRESULT PointerMessage(HWND hwnd, MenuState& state, ULONG msg, MPARAM mp1) {
    if (MenuMode::IsOpen(hwnd)) {
        Pointer(hwnd, msg, mp1);
    } else if (IsBar(hwnd) && msg == WM_BUTTON1DOWN) {
        BarClick(hwnd, state, PointFromMp(mp1));
    }
    return MRFROMLONG(TRUE);
}

// A menu ends menu mode if it is open and takes its submenus with it.
void Destroy(HWND hwnd, const MenuState& state) {
    if (MenuMode::IsOpen(hwnd)) MenuMode::End(NULLHANDLE, 0, false);
    for (const MenuItem& item : state.items) {
        if (item.submenu) WinDestroyWindow(item.submenu);
    }
}

MRESULT Dispatch(HWND hwnd, MenuState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
    bool handled = false;
    MRESULT result = MenuItemMessage(hwnd, state, msg, mp1, mp2, handled);
    if (handled) return result;
    switch (msg) {
        case WM_PAINT:
            PaintMenu(hwnd, state);
            return nullptr;
        case WM_MOUSEMOVE:
        case WM_BUTTON1DOWN:
        case WM_BUTTON1UP:
        case WM_BUTTON2DOWN:
        case WM_BUTTON2UP:
        case WM_BUTTON3DOWN:
        case WM_BUTTON3UP:
            return PointerMessage(hwnd, state, msg, mp1);
        case WM_CHAR:
            return Key(hwnd, state, mp1, mp2);
        case WM_SETFOCUS:
            FocusChange(hwnd, mp1, mp2);
            return nullptr;
        case MM_ENDMENUMODE:
            MenuMode::End(NULLHANDLE, 0, false);
            return nullptr;
        case WM_QUERYDLGCODE:
            return MRFROMLONG(DLGC_MENU);
        case WM_DESTROY:
            Destroy(hwnd, state);
            return nullptr;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

MenuState* FindMenu(HWND hwnd) {
    return hwnd ? gMenus.Find(hwnd) : nullptr;
}

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return gMenus.Route(hwnd, msg, mp1, mp2, Dispatch);
}

}  // namespace platform::controls
