// The task button's window procedure: tracking button 1 with the mouse captured, the double click, the chord
// and the record's end. The popup menu and its commands are in TaskButtonMenu.cpp.
#include "bar/TaskButton.h"

#include "bar/BarWindow.h"
#include "bar/ButtonProc.h"
#include "bar/TaskButtonContext.h"
#include "foundation/GuardedHeap.h"
#include "platform/win_controls.h"
#include "tasks/TaskList.h"

namespace {

// WM_COMMAND's mp2 for a click: source CMDSRC_PUSHBUTTON, pointer flag TRUE.
constexpr ULONG kClickSource = 0x00010001;
static_assert(kClickSource == (CMDSRC_PUSHBUTTON | (1u << 16)));

// Window coordinates read as unsigned 16-bit values, so that a position left of or below the button is
// outside too.
bool IsInside(const TaskButtonData& d, MPARAM mp1) {
    const ULONG x = SHORT1FROMMP(mp1);
    const ULONG y = SHORT2FROMMP(mp1);
    return x < ULONG(d.width) && y < ULONG(d.height);
}

void SetHilite(HWND hwnd, BOOL on) {
    WinSendMsg(hwnd, BM_SETHILITE, MPFROMLONG(on), nullptr);
}

void StopTracking(HWND hwnd, TaskButtonData& d) {
    d.fTracking = 0;
    d.fInside = 0;
    SetHilite(hwnd, FALSE);
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

MRESULT OnButton1Down(const TaskButtonContext& b) {
    b.data->fTracking = 1;
    b.data->fInside = 1;
    WinSetCapture(HWND_DESKTOP, b.hwnd);
    SetHilite(b.hwnd, TRUE);
    return MRFROMLONG(TRUE);
}

MRESULT OnMouseMove(const TaskButtonContext& b, MPARAM mp1, MPARAM mp2) {
    TaskButtonData& d = *b.data;
    if (d.fTracking) {
        const ULONG inside = IsInside(d, mp1);
        if (inside != d.fInside) {
            d.fInside = inside;
            SetHilite(b.hwnd, inside);
        }
    }
    return b.Default(WM_MOUSEMOVE, mp1, mp2);
}

MRESULT OnButton1Up(const TaskButtonContext& b, MPARAM mp1) {
    if (b.data->fTracking) {
        StopTracking(b.hwnd, *b.data);
        if (IsInside(*b.data, mp1)) b.PostSwitch();
    }
    return MRFROMLONG(TRUE);
}

MRESULT OnDoubleClick(const TaskButtonContext& b) {
    const TaskList* tasks = b.Tasks();
    if (tasks == nullptr || !tasks->MinimizeTask(b.i)) WinAlarm(HWND_DESKTOP, WA_WARNING);
    return MRFROMLONG(TRUE);
}

// Waits on this thread for the button's next `msg` (nothing else of the thread runs meanwhile) and tells
// whether it happened inside the button.
bool WaitInside(const TaskButtonContext& b, HAB hab, ULONG msg) {
    QMSG qmsg{};
    WinGetMsg(hab, &qmsg, b.hwnd, msg, msg);
    return IsInside(*b.data, qmsg.mp1);
}

// Both mouse buttons down on the button: closes the task when both are released inside.
MRESULT OnChord(const TaskButtonContext& b) {
    const HAB hab = WinQueryAnchorBlock(b.hwnd);
    const bool button2Inside = WaitInside(b, hab, WM_BUTTON2UP);
    const bool button1Inside = WaitInside(b, hab, WM_BUTTON1UP);
    QMSG qmsg{};
    while (WinPeekMsg(hab, &qmsg, b.hwnd, WM_MOUSEMOVE, WM_BUTTON3DBLCLK, PM_REMOVE)) {
    }
    StopTracking(b.hwnd, *b.data);
    const TaskList* tasks = b.Tasks();
    if (button1Inside && button2Inside && tasks != nullptr) tasks->CloseTask(b.i);
    return MRFROMLONG(TRUE);
}

MRESULT OnDestroy(const TaskButtonContext& b, MPARAM mp1, MPARAM mp2) {
    WinSetWindowPtr(b.hwnd, QWL_USER, nullptr);
    MemFree(b.data);
    return b.Default(WM_DESTROY, mp1, mp2);
}

TaskButtonContext ContextOf(HWND hwnd) {
    TaskButtonContext b{hwnd, static_cast<TaskButtonData*>(WinQueryWindowPtr(hwnd, QWL_USER)),
                        WinQueryWindowUShort(hwnd, QWS_ID), NULLHANDLE};
    if (const TaskList* tasks = b.Tasks()) b.hwndTask = tasks->Entry(b.i).hwnd;
    return b;
}

}  // namespace

const TaskList* TaskButtonContext::Tasks() const {
    return data->pBar == nullptr ? nullptr : data->pBar->Tasks();
}

HWND TaskButtonContext::BarHwnd() const {
    return data->pBar == nullptr ? NULLHANDLE : data->pBar->Window();
}

MRESULT TaskButtonContext::Default(ULONG msg, MPARAM mp1, MPARAM mp2) const {
    return ButtonProc()(hwnd, msg, mp1, mp2);
}

void TaskButtonContext::PostSwitch() const {
    WinPostMsg(BarHwnd(), WM_COMMAND, MPFROMLONG(i), MPFROMLONG(kClickSource));
}

void TaskButtonContext::SendSwitch() const {
    WinSendMsg(BarHwnd(), WM_COMMAND, MPFROMLONG(i), MPFROMLONG(kClickSource));
}

MRESULT TaskButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const TaskButtonContext b = ContextOf(hwnd);
    if (b.data == nullptr) return ButtonProc()(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_BUTTON1DOWN:
            return OnButton1Down(b);
        case WM_MOUSEMOVE:
            return OnMouseMove(b, mp1, mp2);
        case WM_BUTTON1UP:
            return OnButton1Up(b, mp1);
        case WM_BUTTON1DBLCLK:
            return OnDoubleClick(b);
        case WM_CHORD:
            return OnChord(b);
        case WM_CONTEXTMENU:
            return ShowTaskMenu(b, msg, mp1, mp2);
        case WM_MENUEND:
            return EndTaskMenu(b, msg, mp1, mp2);
        case WM_COMMAND:
            RunTaskMenuCommand(b, mp1, mp2);
            return MRFROMLONG(0);
        case WM_DESTROY:
            return OnDestroy(b, mp1, mp2);
        default:
            return b.Default(msg, mp1, mp2);
    }
}
