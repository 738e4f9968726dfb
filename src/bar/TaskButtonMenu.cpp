// A task button's popup menu (100): the window actions its task allows, the task's own commands and the
// bar's commands, which go on to the bar unchanged. DRAVHOOK is paused while the menu is open.
#include "bar/BarMessages.h"
#include "bar/BarWindow.h"
#include "bar/TaskButtonContext.h"
#include "platform/win_menus.h"
#include "tasks/IgnoreList.h"
#include "tasks/TaskList.h"

namespace {

// PU_POSITIONONITEM puts the item named in the WinPopupMenu call under the pointer; the two
// constrain flags keep the menu within the desktop.
constexpr ULONG kPopupOptions =
    PU_POSITIONONITEM | PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_MOUSEBUTTON2 | PU_KEYBOARD;
static_assert(kPopupOptions == 0x02C7);

// The items that a task action enables.
struct ActionItem {
    USHORT id;
    ULONG action;
};
constexpr ActionItem kActionItems[] = {
    {IDM_MINIMIZE, TA_MINIMIZE},
    {IDM_MAXIMIZE, TA_MAXIMIZE},
    {IDM_HIDE, TA_HIDE},
    {IDM_RESTORE, TA_RESTORE},
};

void SetItemDisabled(HWND hwndMenu, USHORT id, bool disabled) {
    // TRUE makes the menu look for the item in submenus too. The mask in the second parameter
    // limits the change to MIA_DISABLED, so the item's other attributes stay.
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
               MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
}

void SendMenuState(const TaskButtonContext& b, ULONG open) {
    WinSendMsg(b.BarHwnd(), BM_BUTTON_MENU, MPFROMLONG(open), nullptr);
}

void Position(HWND hwnd, ULONG fl) {
    // Without SWP_MOVE, SWP_SIZE or SWP_ZORDER in `fl`, the zeros and HWND_TOP are ignored: only
    // the state that the flag names changes.
    WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, fl);
}

void IgnoreTask(const TaskButtonContext& b) {
    BarWindow& bar = *b.data->pBar;
    // The list changes first, so that the ignore page and the bar's refresh, both told afterwards,
    // find the entry already in it.
    bar.Ignored()->IgnoreSwitchEntry(bar.Tasks()->Entry(b.i).hswitch);
    bar.NotifyIgnorePage();
    WinPostMsg(bar.Window(), BM_REFRESH, nullptr, nullptr);
}

}  // namespace

MRESULT ShowTaskMenu(const TaskButtonContext& b, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // This also protects the lines below: without a bar or a snapshot there is no task window, so
    // neither pBar nor Tasks() is followed.
    if (!WinIsWindow(WinQueryAnchorBlock(b.hwnd), b.hwndTask)) return b.Default(msg, mp1, mp2);
    const BarWindow& bar = *b.data->pBar;
    const ULONG actions = bar.Tasks()->QueryTaskActions(b.i);
    SendMenuState(b, 1);
    const HWND hwndMenu = WinLoadMenu(b.hwnd, bar.ResourceModule(), IDM_TASK_MENU);
    // An item is greyed when its action bit is missing: with only TA_MINIMIZE and TA_HIDE set,
    // Maximize and Restore are disabled.
    for (const ActionItem& item : kActionItems) SetItemDisabled(hwndMenu, item.id, !(actions & item.action));
    SetItemDisabled(hwndMenu, IDM_IGNORE, bar.Tasks()->Entry(b.i).hswitch == NULLHANDLE);
    SetItemDisabled(hwndMenu, IDM_SETTINGS, bar.fNotebookOpen);
    POINTL ptl{};
    WinQueryPointerPos(HWND_DESKTOP, &ptl);
    // The button owns the menu, so the chosen command comes back to it as WM_COMMAND.
    WinPopupMenu(HWND_DESKTOP, b.hwnd, hwndMenu, ptl.x, ptl.y, IDM_CLOSE, kPopupOptions);
    return MRFROMLONG(TRUE);
}

MRESULT EndTaskMenu(const TaskButtonContext& b, ULONG msg, MPARAM mp1, MPARAM mp2) {
    SendMenuState(b, 0);
    return b.Default(msg, mp1, mp2);
}

void RunTaskMenuCommand(const TaskButtonContext& b, MPARAM mp1, MPARAM mp2) {
    const TaskList* tasks = b.Tasks();
    // Past this test the record has a bar, which IgnoreTask and the commands sent to the bar rely
    // on.
    if (tasks == nullptr) return;
    switch (SHORT1FROMMP(mp1)) {
        case IDM_CLOSE:
            tasks->CloseTask(b.i);
            return;
        case IDM_MINIMIZE:
            Position(b.hwndTask, SWP_MINIMIZE);
            return;
        case IDM_MAXIMIZE:
            Position(b.hwndTask, SWP_MAXIMIZE);
            // Maximize and restore end by switching to the task; minimize and hide must not, since
            // they put its window away.
            b.SendSwitch();
            return;
        case IDM_HIDE:
            Position(b.hwndTask, SWP_HIDE);
            return;
        case IDM_SHOW:
            b.SendSwitch();
            return;
        case IDM_RESTORE:
            Position(b.hwndTask, SWP_RESTORE);
            b.SendSwitch();
            return;
        case IDM_IGNORE:
            IgnoreTask(b);
            return;
        case IDM_SETTINGS:
        case IDM_SHUTDOWN:
        case IDM_HELP:
        case IDM_CLOSE_ALL:
        case IDM_MINIMIZE_ALL:
            // mp2 still names the menu as the command's source, unlike the CMDSRC_PUSHBUTTON of a
            // switch.
            WinSendMsg(b.BarHwnd(), WM_COMMAND, mp1, mp2);
            return;
    }
}
