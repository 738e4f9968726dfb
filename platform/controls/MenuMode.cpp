#include "controls/MenuMode.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "controls/MenuModel.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

struct Session {
    HWND root = NULLHANDLE;
    HWND owner = NULLHANDLE;
    HWND focusBefore = NULLHANDLE;
    ULONG options = 0;
    std::vector<HWND> open;
};

std::recursive_mutex gMutex;
std::optional<Session> gSession;

void TakeInput(HWND menu) {
    WinSetCapture(HWND_DESKTOP, menu);
    WinSetFocus(HWND_DESKTOP, menu);
}

void Hide(HWND menu) {
    if (MenuState* state = FindMenu(menu)) state->selected = -1;
    WinShowWindow(menu, FALSE);
}

}  // namespace

void MenuMode::Begin(HWND root, HWND popup, HWND owner, ULONG options) {
    if (Active()) End(NULLHANDLE, 0, false);
    {
        std::lock_guard lock(gMutex);
        gSession = Session{root, owner, WinQueryFocus(HWND_DESKTOP), options, {popup}};
    }
    TakeInput(popup);
}

void MenuMode::OpenSubmenu(HWND parent, size_t index) {
    MenuState* state = FindMenu(parent);
    if (state == nullptr || index >= state->items.size() || !state->items[index].submenu) return;
    HWND submenu = state->items[index].submenu;
    MenuState* sub = FindMenu(submenu);
    if (sub == nullptr) return;
    const RECTL item = ItemRect(parent, *state, index);
    const bool below = WinQueryWindowULong(parent, QWL_STYLE) & (MS_ACTIONBAR | MS_TITLEBUTTON);
    const SIZEL size = MenuSize(submenu, *sub);
    POINTL corner =
        below ? POINTL{item.xLeft, item.yBottom - size.cy} : POINTL{item.xRight, item.yTop - size.cy};
    WinMapWindowPoints(parent, HWND_DESKTOP, &corner, 1);
    WinSetParent(submenu, HWND_DESKTOP, FALSE);
    sub->selected = -1;
    WinSetWindowPos(submenu, HWND_TOP, corner.x, corner.y, size.cx, size.cy,
                    SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW);
    {
        std::lock_guard lock(gMutex);
        if (!gSession) return;
        gSession->open.push_back(submenu);
    }
    TakeInput(submenu);
}

void MenuMode::CloseInnermost() {
    HWND top = NULLHANDLE, next = NULLHANDLE;
    {
        std::lock_guard lock(gMutex);
        if (!gSession || gSession->open.empty()) return;
        if (gSession->open.size() > 1) {
            top = gSession->open.back();
            gSession->open.pop_back();
            next = gSession->open.back();
        }
    }
    if (!top) {
        End(NULLHANDLE, 0, false);
        return;
    }
    Hide(top);
    TakeInput(next);
}

void MenuMode::CloseAbove(HWND menu) {
    std::vector<HWND> closing;
    {
        std::lock_guard lock(gMutex);
        if (!gSession) return;
        auto it = std::find(gSession->open.begin(), gSession->open.end(), menu);
        if (it == gSession->open.end() || it + 1 == gSession->open.end()) return;
        closing.assign(it + 1, gSession->open.end());
        gSession->open.erase(it + 1, gSession->open.end());
    }
    for (HWND w : closing) Hide(w);
    TakeInput(menu);
}

void MenuMode::End(HWND chosenMenu, USHORT chosenId, bool byPointer) {
    Session session;
    {
        std::lock_guard lock(gMutex);
        if (!gSession) return;
        session = std::move(*gSession);
        gSession.reset();
    }
    for (HWND w : session.open) Hide(w);
    if (MenuState* root = FindMenu(session.root)) {
        root->selected = -1;
        WinInvalidateRect(session.root, nullptr, FALSE);
    }
    if (WinQueryCapture(HWND_DESKTOP) == session.open.back()) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    if (WinIsWindow(NULLHANDLE, session.focusBefore)) WinSetFocus(HWND_DESKTOP, session.focusBefore);
    WinSendMsg(session.owner, WM_MENUEND, MPFROMSHORT(WinQueryWindowUShort(session.root, QWS_ID)),
               MPFROMHWND(session.root));
    if (chosenId == 0) return;
    ItemRef chosen = FindItem(chosenMenu, chosenId, false);
    const bool sys = chosen.item && (chosen.item->style & MIS_SYSCOMMAND);
    WinPostMsg(session.owner, sys ? WM_SYSCOMMAND : WM_COMMAND, MPFROMSHORT(chosenId),
               MPFROM2SHORT(CMDSRC_MENU, byPointer));
}

bool MenuMode::Active() {
    std::lock_guard lock(gMutex);
    return gSession.has_value();
}

bool MenuMode::IsOpen(HWND menu) {
    std::lock_guard lock(gMutex);
    return gSession && std::find(gSession->open.begin(), gSession->open.end(), menu) != gSession->open.end();
}

HWND MenuMode::OpenMenuAt(POINTL screen) {
    std::vector<HWND> open;
    {
        std::lock_guard lock(gMutex);
        if (!gSession) return NULLHANDLE;
        open = gSession->open;
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        SWP swp{};
        WinQueryWindowPos(*it, &swp);
        if (screen.x >= swp.x && screen.x < swp.x + swp.cx && screen.y >= swp.y && screen.y < swp.y + swp.cy)
            return *it;
    }
    return NULLHANDLE;
}

bool MenuMode::ButtonChooses(ULONG button) {
    std::lock_guard lock(gMutex);
    if (!gSession) return false;
    const ULONG options = gSession->options;
    const ULONG any = PU_MOUSEBUTTON1 | PU_MOUSEBUTTON2 | PU_MOUSEBUTTON3;
    if (!(options & any)) return button == 1;
    const ULONG flag = button == 1 ? PU_MOUSEBUTTON1 : button == 2 ? PU_MOUSEBUTTON2 : PU_MOUSEBUTTON3;
    return options & flag;
}

}  // namespace platform::controls
