// Activation, focus, capture, the system-modal window, the pointer, the key-state table and the alarm.
#include "win/Focus.h"

#include <algorithm>

#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

namespace {

void SendIfAlive(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (hwnd != NULLHANDLE && WindowManager::Get().table.Find(hwnd) != nullptr)
        WinSendMsg(hwnd, msg, mp1, mp2);
}

bool IsDesktop(HWND hwnd) {
    return hwnd == HWND_DESKTOP || hwnd == NULLHANDLE;
}

bool CanTakeActivation(const Window* w) {
    const ULONG style = w->style.load(std::memory_order_relaxed);
    return w->thread != nullptr && w->windowClass != nullptr && (w->windowClass->style & CS_FRAME) &&
           (style & WS_VISIBLE) && !(style & (WS_MINIMIZED | WS_DISABLED));
}

void Raise(WindowManager& wm, Window* top) {
    auto& list = wm.desktop->children;
    std::erase(list, top);
    list.insert(list.begin(), top);
}

}  // namespace

namespace platform::win {

BOOL ChangeFocus(HWND hwnd) {
    auto& wm = WindowManager::Get();
    HWND oldFocus, oldActive, newActive = NULLHANDLE;
    {
        std::lock_guard lock(wm.lock);
        if (hwnd != NULLHANDLE) {
            Window* w = wm.Resolve(hwnd);
            if (w == nullptr) return FALSE;
            Window* top = wm.TopLevelOf(w);
            if (top == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
            newActive = top->handle;
            if (newActive != wm.active) Raise(wm, top);
        }
        oldFocus = wm.focus;
        oldActive = wm.active;
        wm.focus = hwnd;
        wm.active = newActive;
    }
    const bool activeChanges = oldActive != newActive;
    const bool focusChanges = oldFocus != hwnd;
    if (activeChanges) SendIfAlive(oldActive, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(newActive));
    if (focusChanges) SendIfAlive(oldFocus, WM_SETFOCUS, MPFROMHWND(hwnd), MPFROMSHORT(FALSE));
    if (activeChanges) SendIfAlive(newActive, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(oldActive));
    if (focusChanges) SendIfAlive(hwnd, WM_SETFOCUS, MPFROMHWND(oldFocus), MPFROMSHORT(TRUE));
    return TRUE;
}

void PassActivationOn(HWND leaving) {
    auto& wm = WindowManager::Get();
    HWND next = NULLHANDLE;
    {
        std::lock_guard lock(wm.lock);
        if (wm.active != leaving) return;
        for (const Window* w : wm.desktop->children) {
            if (w->handle != leaving && CanTakeActivation(w)) {
                next = w->handle;
                break;
            }
        }
    }
    ChangeFocus(next);
}

}  // namespace platform::win

HWND WinQueryActiveWindow(HWND) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.active;
}

BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd) {
    if (!IsDesktop(hwndDesktop)) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    auto& wm = WindowManager::Get();
    HWND top;
    {
        std::lock_guard lock(wm.lock);
        Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return FALSE;
        const Window* topLevel = wm.TopLevelOf(w);
        if (topLevel == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
        top = topLevel->handle;
        // Activating the window that already holds the focus inside it leaves the focus where it is.
        const Window* focus = wm.table.Find(wm.focus);
        if (focus != nullptr && wm.TopLevelOf(const_cast<Window*>(focus)) == topLevel) return TRUE;
    }
    return ChangeFocus(top);
}

BOOL WinSetFocus(HWND hwndDesktop, HWND hwndFocus) {
    if (!IsDesktop(hwndDesktop)) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    return ChangeFocus(hwndFocus == HWND_DESKTOP ? NULLHANDLE : hwndFocus);
}

HWND WinQueryFocus(HWND) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.focus;
}

HWND WinWindowFromPoint(HWND hwndParent, PPOINTL pptl, BOOL fChildren) {
    if (pptl == nullptr) return Fail<HWND>(PMERR_INVALID_PARAMETERS, NULLHANDLE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    Window* parent = wm.Resolve(hwndParent);
    if (parent == nullptr) return NULLHANDLE;
    if (pptl->x < 0 || pptl->y < 0 || pptl->x >= parent->cx || pptl->y >= parent->cy) return NULLHANDLE;
    return wm.HitTest(parent, *pptl, fChildren != FALSE)->handle;
}

BOOL WinQueryPointerPos(HWND, PPOINTL pptl) {
    if (pptl == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    *pptl = WindowManager::Get().PointerPos();
    return TRUE;
}

BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd) {
    if (!IsDesktop(hwndDesktop)) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    if (hwnd != NULLHANDLE && hwnd != HWND_DESKTOP && wm.Resolve(hwnd) == nullptr) return FALSE;
    wm.capture = hwnd == HWND_DESKTOP ? NULLHANDLE : hwnd;
    return TRUE;
}

HWND WinQueryCapture(HWND) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.capture;
}

LONG WinGetKeyState(HWND, LONG vkey) {
    if (vkey <= 0 || vkey >= VK_LIMIT) return Fail<LONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.input.keys[vkey];
}

HWND WinQuerySysModalWindow(HWND) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.sysModal;
}

BOOL WinSetSysModalWindow(HWND hwndDesktop, HWND hwnd) {
    if (!IsDesktop(hwndDesktop)) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    if (hwnd != NULLHANDLE) {
        Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return FALSE;
        if (w->parent != wm.desktop) return Fail<BOOL>(PMERR_NOT_SYSTEM_MODAL, FALSE);
    }
    wm.sysModal = hwnd;
    return TRUE;
}

BOOL WinAlarm(HWND, ULONG rgfType) {
    if (rgfType > WA_ERROR) return Fail<BOOL>(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
    WindowManager::Get().alarms[rgfType].fetch_add(1);
    return TRUE;
}
