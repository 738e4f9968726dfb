// The bar's popup menu (101) on mouse button 2, and the menu state that pauses DRAVHOOK while any menu of
// the bar or of a task button is open.
#include "bar/BarWindow.h"
#include "bar/HookImports.h"
#include "platform/win_menus.h"

namespace {

constexpr ULONG kPopupOptions =
    PU_POSITIONONITEM | PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_MOUSEBUTTON2 | PU_KEYBOARD;
static_assert(kPopupOptions == 0x02C7);

void SetItemDisabled(HWND hwndMenu, USHORT id, bool disabled) {
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
               MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
}

}  // namespace

MRESULT BarWindow::OnContextMenu() {
    Hook().HookEnableInputHook(FALSE);
    fMenuOpen = TRUE;
    if (hwndBarMenu != NULLHANDLE) WinDestroyWindow(hwndBarMenu);
    hwndBarMenu = WinLoadMenu(hwnd, hmodResources, IDM_BAR_MENU);
    const HWND hwndMenu = hwndBarMenu;
    const bool noTasks = TaskCount() == 0;
    SetItemDisabled(hwndMenu, IDM_CLOSE_ALL, noTasks);
    SetItemDisabled(hwndMenu, IDM_MINIMIZE_ALL, noTasks);
    SetItemDisabled(hwndMenu, IDM_SETTINGS, fNotebookOpen);
    POINTL ptl{};
    WinQueryPointerPos(HWND_DESKTOP, &ptl);
    WinPopupMenu(HWND_DESKTOP, hwnd, hwndMenu, ptl.x, ptl.y, IDM_SETTINGS, kPopupOptions);
    return MRFROMLONG(TRUE);
}

void BarWindow::OnMenuEnd() {
    Hook().HookEnableInputHook(TRUE);
    fMenuOpen = FALSE;
}

void BarWindow::OnButtonMenu(MPARAM mp1) {
    fMenuOpen = LONGFROMMP(mp1);
    Hook().HookEnableInputHook(LONGFROMMP(mp1) == 0);
}
