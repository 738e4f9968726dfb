// The window actions on one task of a list, or on every task of the switch list as it is now.
#include "foundation/HeapObject.h"
#include "platform/win.h"
#include "tasks/SwitchListSnapshot.h"
#include "tasks/TaskList.h"

namespace {

// Asked of a system menu: whether an item (low half: command, high half 1: search submenus) is valid.
constexpr ULONG kMenuIsItemValid = 0x0193;
// WM_SYSCOMMAND's mp2 for a command chosen from a menu with the pointer.
constexpr ULONG kSourceMenuByPointer = 0x00010002;

bool Exists(HWND hwnd) {
    return WinIsWindow(DesktopAnchorBlock(), hwnd);
}

bool IsFrame(HWND hwnd) {
    return LONGFROMMR(WinSendMsg(hwnd, WM_QUERYFRAMEINFO, MPVOID, MPVOID)) & FI_FRAME;
}

void Position(HWND hwnd, ULONG fl) {
    WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, fl);
}

bool IsMenuItemValid(HWND hwndMenu, USHORT command) {
    return LONGFROMMR(WinSendMsg(hwndMenu, kMenuIsItemValid, MPFROM2SHORT(command, 1), MPVOID)) != 0;
}

ULONG FrameActions(HWND hwnd, ULONG style) {
    ULONG actions = 0;
    if (const HWND hwndMenu = WinWindowFromID(hwnd, FID_SYSMENU)) {
        if (IsMenuItemValid(hwndMenu, SC_MINIMIZE) && !(style & WS_MINIMIZED)) actions |= TA_MINIMIZE;
        if (IsMenuItemValid(hwndMenu, SC_MAXIMIZE) && !(style & WS_MAXIMIZED)) actions |= TA_MAXIMIZE;
        if (IsMenuItemValid(hwndMenu, SC_HIDE) && (style & WS_VISIBLE)) actions |= TA_HIDE;
    }
    if (style & (WS_MINIMIZED | WS_MAXIMIZED)) actions |= TA_RESTORE;
    return actions;
}

// A plain list of the switch list as it is now, for the commands that act on all tasks.
struct CurrentSwitchList {
    CurrentSwitchList(const TaskList& list) : owned(list.IsPlain() ? nullptr : TaskList::FromSwitchList()) {}
    ~CurrentSwitchList() { delete owned; }
    const TaskList& Of(const TaskList& list) const { return owned ? *owned : list; }

    TaskList* owned;
};

}  // namespace

ULONG TaskList::SwitchTo(ULONG i) const {
    const TaskEntry& entry = Entry(i);
    if (!Exists(entry.hwnd)) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return 1;
    }
    if (entry.hswitch != NULLHANDLE) {
        WinSwitchToProgram(entry.hswitch);
        if (WinIsWindowVisible(entry.hwnd)) return 0;
        Position(entry.hwnd, IsFrame(entry.hwnd) ? SWP_SHOW | SWP_ACTIVATE : SWP_SHOW | SWP_ZORDER);
        return 0;
    }
    const bool minimized = WinQueryWindowULong(entry.hwnd, QWL_STYLE) & WS_MINIMIZED;
    Position(entry.hwnd, minimized ? SWP_RESTORE | SWP_ACTIVATE : SWP_ACTIVATE);
    return 0;
}

void TaskList::CloseTask(ULONG i) const {
    const HWND hwnd = Entry(i).hwnd;
    if (!Exists(hwnd)) return;
    WinPostMsg(hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROMLONG(kSourceMenuByPointer));
}

ULONG TaskList::QueryTaskActions(ULONG i) const {
    const HWND hwnd = Entry(i).hwnd;
    if (!Exists(hwnd)) return 0;
    const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    if (!IsFrame(hwnd)) return (style & WS_VISIBLE) ? TA_HIDE : 0;
    return FrameActions(hwnd, style);
}

BOOL TaskList::MinimizeTask(ULONG i) const {
    const ULONG actions = QueryTaskActions(i);
    if (actions & TA_MINIMIZE) {
        Position(Entry(i).hwnd, SWP_MINIMIZE);
    } else if (actions & TA_HIDE) {
        Position(Entry(i).hwnd, SWP_HIDE);
    } else {
        return FALSE;
    }
    return TRUE;
}

void TaskList::MinimizeAll() const {
    const CurrentSwitchList current(*this);
    const TaskList& list = current.Of(*this);
    for (ULONG i = list.count; i-- > 0;) list.MinimizeTask(i);
}

void TaskList::CloseAll() const {
    const CurrentSwitchList current(*this);
    const TaskList& list = current.Of(*this);
    for (ULONG i = list.count; i-- > 0;) list.CloseTask(i);
}
