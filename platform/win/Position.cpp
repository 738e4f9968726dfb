// Position, size, z-order, visibility, minimize/maximize/restore and enabling of windows.
//
// WinSetWindowPos first lets a frame adjust a move or size (WM_ADJUSTWINDOWPOS), changes the state under the
// lock, then tells the window what changed, in this order:
// WM_SIZE, WM_MOVE (classes with CS_MOVENOTIFY), WM_SHOW, then activation (WM_ACTIVATE, WM_SETFOCUS).
// A window that stands for another system's window hands the call to its ForeignWindow instead.
#include <algorithm>

#include "platform/win_screenwatch.h"
#include "win/Delivery.h"
#include "win/Focus.h"
#include "win/ForeignWindows.h"
#include "win/MessageQueue.h"
#include "win/Painting.h"
#include "win/ScreenNotes.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

namespace {

struct Changes {
    bool sized = false;
    bool moved = false;
    bool shown = false;
    bool hidden = false;
    bool minimized = false;
    bool reordered = false;
    bool styled = false;  // minimized, maximized or restored
    // The size before the change, set only together with sized.
    LONG oldCx = 0, oldCy = 0;
    bool moveNotify = false;
};

// Whether `w` already stands where it would be put: then nothing moves.
bool StandsBehind(const std::vector<Window*>& list, const Window* w, HWND behind, const Window* sibling) {
    if (behind == HWND_TOP) return list.front() == w;
    if (behind == HWND_BOTTOM) return list.back() == w;
    const auto it = std::find(list.begin(), list.end(), w);
    return it != list.begin() && *(it - 1) == sibling;
}

bool Reorder(WindowManager& wm, Window* w, HWND behind, bool& reordered) {
    auto& list = w->parent->children;
    Window* sibling = nullptr;
    if (behind != HWND_TOP && behind != HWND_BOTTOM) {
        sibling = wm.table.Find(behind);
        if (sibling == nullptr || sibling->parent != w->parent) return false;
        if (sibling == w) return true;
    }
    if (StandsBehind(list, w, behind, sibling)) return true;
    reordered = true;
    std::erase(list, w);
    if (behind == HWND_TOP) {
        list.insert(list.begin(), w);
    } else if (behind == HWND_BOTTOM) {
        list.push_back(w);
    } else {
        list.insert(std::find(list.begin(), list.end(), sibling) + 1, w);
    }
    return true;
}

void SetStyleBits(Window* w, ULONG set, ULONG clear) {
    // The style is atomic and may change between load and store. A failed exchange reloads old, so
    // the loop repeats with the current bits and loses no other change. A bit in both masks ends
    // up set.
    ULONG old = w->style.load();
    while (!w->style.compare_exchange_weak(old, (old & ~clear) | set)) {
    }
}

// Turns SWP_MINIMIZE, SWP_MAXIMIZE and SWP_RESTORE into style bits and, where they imply one, a new
// rectangle. A minimized window shrinks to icon size and leaves the screen (no hit-testing, not drawn).
void ApplyMinMax(Window* w, ULONG& fl, LONG& x, LONG& y, LONG& cx, LONG& cy) {
    const ULONG style = w->style.load();
    const bool minimized = style & WS_MINIMIZED, maximized = style & WS_MAXIMIZED;
    // The rectangle is saved only when the window is neither minimized nor maximized. Going from
    // maximized to minimized therefore keeps the normal rectangle, and a later restore returns to
    // that one.
    const auto saveRestore = [w] { w->restore = {w->x, w->y, w->cx, w->cy}; };
    if (fl & SWP_MINIMIZE) {
        if (!minimized && !maximized) saveRestore();
        SetStyleBits(w, WS_MINIMIZED, WS_MAXIMIZED);
        const auto& values = WindowManager::Get().values;
        cx = values.Get(SV_CXMINMAXICON), cy = values.Get(SV_CYMINMAXICON);
        // fl is a reference to ApplyPosition's own copy. The added flags make its size and move
        // steps run with the new values even if the caller asked only for the state change.
        fl |= SWP_SIZE;
    } else if (fl & SWP_MAXIMIZE) {
        if (!minimized && !maximized) saveRestore();
        SetStyleBits(w, WS_MAXIMIZED, WS_MINIMIZED);
        // The window fills its parent: under a parent of 1024 by 768 it becomes 0, 0, 1024, 768,
        // whatever position the caller passed.
        x = 0, y = 0, cx = w->parent->cx, cy = w->parent->cy;
        fl |= SWP_MOVE | SWP_SIZE;
    } else if ((fl & SWP_RESTORE) && (minimized || maximized)) {
        SetStyleBits(w, 0, WS_MINIMIZED | WS_MAXIMIZED);
        x = w->restore.x, y = w->restore.y, cx = w->restore.cx, cy = w->restore.cy;
        fl |= SWP_MOVE | SWP_SIZE;
    }
}

// Applies the change under the lock; collects the queues to wake for painting.
bool ApplyPosition(WindowManager& wm, Window* w, HWND behind, ULONG fl, LONG x, LONG y, LONG cx, LONG cy,
                   Changes& changes, std::vector<MessageQueue*>& toWake) {
    if ((fl & SWP_ZORDER) && !Reorder(wm, w, behind, changes.reordered)) return false;
    const RECTL before{w->x, w->y, w->x + w->cx, w->y + w->cy};
    const bool wasShowing = wm.IsShowing(w);
    const ULONG styleBefore = w->style.load();
    ApplyMinMax(w, fl, x, y, cx, cy);
    changes.minimized = !(styleBefore & WS_MINIMIZED) && (w->style.load() & WS_MINIMIZED);
    changes.styled = w->style.load() != styleBefore;
    if ((fl & SWP_SIZE) && (cx != w->cx || cy != w->cy)) {
        changes.sized = true, changes.oldCx = w->cx, changes.oldCy = w->cy;
        w->cx = cx, w->cy = cy;
    }
    if ((fl & SWP_MOVE) && (x != w->x || y != w->y)) {
        changes.moved = true;
        w->x = x, w->y = y;
    }
    if ((fl & SWP_SHOW) && !w->IsVisibleFlag()) {
        SetStyleBits(w, WS_VISIBLE, 0);
        changes.shown = true;
    } else if ((fl & SWP_HIDE) && w->IsVisibleFlag()) {
        SetStyleBits(w, 0, WS_VISIBLE);
        changes.hidden = true;
    }
    changes.moveNotify = changes.moved && w->windowClass && (w->windowClass->style & CS_MOVENOTIFY);
    // A top-level window's surface moves with it; a child moved inside its parent's surface is drawn anew.
    const bool movedInParent = changes.moved && w->parent != wm.desktop;
    if (changes.shown || changes.sized || movedInParent) AddUpdate(w, w->Rect(), true, toWake);
    const bool uncovered = changes.hidden || changes.moved || changes.sized || (fl & SWP_ZORDER);
    if (uncovered && wasShowing && w->parent != wm.desktop) AddUpdate(w->parent, before, false, toWake);
    return true;
}

// A top-level window's change as a watcher of the screen hears it; a call that changed nothing (a window
// raised that was already on top) is not heard at all.
void NotePositionChange(WindowManager& wm, Window* w, const Changes& changes) {
    if (changes.reordered || changes.shown || changes.hidden || changes.styled) {
        NoteWindowChange(wm, w, ScreenChange::Restacked);
    } else if (changes.moved || changes.sized) {
        NoteWindowChange(wm, w, ScreenChange::Drawn);
    }
}

bool IsFrame(WindowManager& wm, HWND hwnd) {
    // The lock is taken for this test alone and is free again before the caller sends
    // WM_ADJUSTWINDOWPOS.
    std::lock_guard lock(wm.lock);
    const Window* w = wm.table.Find(hwnd);
    return w != nullptr && w->windowClass != nullptr && (w->windowClass->style & CS_FRAME);
}

// A frame is asked to adjust a move or size before it happens (WM_ADJUSTWINDOWPOS with the record it may
// change), unless SWP_NOADJUST says otherwise.
void LetFrameAdjust(WindowManager& wm, HWND hwnd, HWND& behind, LONG& x, LONG& y, LONG& cx, LONG& cy,
                    ULONG& fl) {
    if (!(fl & (SWP_MOVE | SWP_SIZE)) || (fl & SWP_NOADJUST) || !IsFrame(wm, hwnd)) return;
    // SWP lists its members as height before width and y before x, so the order here differs from
    // that of the parameters.
    SWP swp{fl, cy, cx, y, x, behind, hwnd, 0, 0};
    WinSendMsg(hwnd, WM_ADJUSTWINDOWPOS, &swp, nullptr);
    // Everything but the window handle is read back, so the frame can also change the flags and
    // the z-order.
    fl = swp.fl, cy = swp.cy, cx = swp.cx, y = swp.y, x = swp.x, behind = swp.hwndInsertBehind;
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    if (ForeignWindow* foreign = ForeignWindowToAsk(hwnd)) {
        return foreign->RequestPosition(hwnd, hwndInsertBehind, fl) ? TRUE
                                                                    : Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    }
    auto& wm = WindowManager::Get();
    LetFrameAdjust(wm, hwnd, hwndInsertBehind, x, y, cx, cy, fl);
    Changes changes;
    std::vector<MessageQueue*> toWake;
    {
        std::lock_guard lock(wm.lock);
        Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return FALSE;
        if (w->thread == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
        if ((fl & SWP_ACTIVATE) && !(fl & SWP_ZORDER) && w->parent == wm.desktop) {
            fl |= SWP_ZORDER;
            hwndInsertBehind = HWND_TOP;
        }
        if (!ApplyPosition(wm, w, hwndInsertBehind, fl, x, y, cx, cy, changes, toWake)) {
            return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
        }
        cx = w->cx, cy = w->cy;
        if (w->parent == wm.desktop && w->foreign == nullptr) NotePositionChange(wm, w, changes);
    }
    for (MessageQueue* q : toWake) WakeQueue(*q);
    if (changes.sized) {
        WinSendMsg(hwnd, WM_SIZE, MPFROM2SHORT(USHORT(changes.oldCx), USHORT(changes.oldCy)),
                   MPFROM2SHORT(USHORT(cx), USHORT(cy)));
    }
    if (changes.moveNotify) WinSendMsg(hwnd, WM_MOVE, nullptr, nullptr);
    if (changes.shown || changes.hidden) WinSendMsg(hwnd, WM_SHOW, MPFROMSHORT(changes.shown), nullptr);
    if (changes.hidden || changes.minimized) PassActivationOn(hwnd);
    if (fl & SWP_ACTIVATE) WinSetActiveWindow(HWND_DESKTOP, hwnd);
    return TRUE;
}

BOOL WinSetMultWindowPos(HAB, PSWP pswp, ULONG cswp) {
    if (pswp == nullptr && cswp > 0) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    BOOL all = TRUE;
    // A failed entry does not stop the others or undo earlier ones. The result is TRUE only if
    // every entry succeeded, and an empty list counts as success.
    for (ULONG i = 0; i < cswp; ++i) {
        const SWP& s = pswp[i];
        if (!WinSetWindowPos(s.hwnd, s.hwndInsertBehind, s.x, s.y, s.cx, s.cy, s.fl)) all = FALSE;
    }
    return all;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp) {
    if (pswp == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return FALSE;
    const ULONG style = w->style.load();
    HWND above = HWND_TOP;
    if (w->parent != nullptr) {
        const auto& list = w->parent->children;
        const auto it = std::find(list.begin(), list.end(), w);
        // The window just above is reported, so passing the value back as hwndInsertBehind gives
        // the same place. The topmost window and one without a parent report HWND_TOP.
        if (it != list.begin() && it != list.end()) above = (*(it - 1))->handle;
    }
    *pswp = SWP{(style & WS_VISIBLE ? SWP_SHOW : SWP_HIDE) | (style & WS_MINIMIZED ? SWP_MINIMIZE : 0) |
                    (style & WS_MAXIMIZED ? SWP_MAXIMIZE : 0),
                w->cy,
                w->cx,
                w->y,
                w->x,
                above,
                hwnd,
                0,
                0};
    return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl) {
    if (prcl == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return FALSE;
    *prcl = w->Rect();
    return TRUE;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL pptl, LONG cwpt) {
    if (pptl == nullptr || cwpt < 0) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* from = wm.Resolve(hwndFrom == NULLHANDLE ? HWND_DESKTOP : hwndFrom);
    const Window* to = from ? wm.Resolve(hwndTo == NULLHANDLE ? HWND_DESKTOP : hwndTo) : nullptr;
    if (to == nullptr) return FALSE;
    const POINTL a = wm.ScreenOrigin(from), b = wm.ScreenOrigin(to);
    for (LONG i = 0; i < cwpt; ++i) {
        // Points go through screen coordinates. With origins at (100,50) and (30,20), the point
        // (5,5) becomes (75,35).
        pptl[i].x += a.x - b.x;
        pptl[i].y += a.y - b.y;
    }
    return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
    // With neither SWP_MOVE, SWP_SIZE nor SWP_ZORDER set, the null handle and the zeros are
    // ignored.
    return WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE);
}

BOOL WinIsWindowVisible(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    return w != nullptr && wm.IsShowing(w) ? TRUE : FALSE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
    auto& wm = WindowManager::Get();
    bool changed;
    {
        std::lock_guard lock(wm.lock);
        Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return FALSE;
        const ULONG old = w->style.load();
        // Equal truth values mean a change: a disabled window being enabled, or an enabled one
        // being disabled. WM_ENABLE is sent only then.
        changed = bool(old & WS_DISABLED) == bool(fEnable);
        SetStyleBits(w, fEnable ? 0 : WS_DISABLED, fEnable ? WS_DISABLED : 0);
    }
    if (changed) WinSendMsg(hwnd, WM_ENABLE, MPFROMSHORT(fEnable ? TRUE : FALSE), nullptr);
    return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    // Only the window's own bit counts; a disabled parent does not make the result FALSE.
    return w != nullptr && !(w->style.load() & WS_DISABLED) ? TRUE : FALSE;
}

// Disabling updates hides the window without a WM_SHOW and without repainting what lies below; enabling
// them shows it again and repaints it.
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable) {
    auto& wm = WindowManager::Get();
    std::vector<MessageQueue*> toWake;
    {
        std::lock_guard lock(wm.lock);
        Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return FALSE;
        SetStyleBits(w, fEnable ? WS_VISIBLE : 0, fEnable ? 0 : WS_VISIBLE);
        if (fEnable) AddUpdate(w, w->Rect(), true, toWake);
        NoteWindowChange(wm, w, ScreenChange::Restacked);
    }
    for (MessageQueue* q : toWake) WakeQueue(*q);
    return TRUE;
}
