// Update rectangles, WinInvalidateRect, WinValidateRect, WinQueryUpdateRect, WinUpdateWindow. An update
// region is kept as its bounding rectangle in window coordinates.
#include "win/Painting.h"

#include <algorithm>

#include "win/Delivery.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

// Right and top edges are exclusive, so a rectangle of zero width or height is empty, and so is an
// inverted one from Intersect.
bool IsEmpty(const RECTL& r) {
    return r.xRight <= r.xLeft || r.yTop <= r.yBottom;
}

// Rectangles that do not meet give an inverted result: {0,0,10,10} and {20,0,30,10} give
// {20,0,10,10}, which IsEmpty recognises because 10 <= 20.
RECTL Intersect(const RECTL& a, const RECTL& b) {
    return RECTL{std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
                 std::min(a.yTop, b.yTop)};
}

// The result is the bounding box, which may cover area in neither input: {0,0,10,10} and
// {20,20,30,30} give {0,0,30,30}.
RECTL Union(const RECTL& a, const RECTL& b) {
    return RECTL{std::min(a.xLeft, b.xLeft), std::min(a.yBottom, b.yBottom), std::max(a.xRight, b.xRight),
                 std::max(a.yTop, b.yTop)};
}

bool ContainsRect(const RECTL& outer, const RECTL& inner) {
    return outer.xLeft <= inner.xLeft && outer.yBottom <= inner.yBottom && outer.xRight >= inner.xRight &&
           outer.yTop >= inner.yTop;
}

RECTL Offset(const RECTL& r, LONG dx, LONG dy) {
    return RECTL{r.xLeft + dx, r.yBottom + dy, r.xRight + dx, r.yTop + dy};
}

void RemoveUpdate(Window* w, const RECTL* rect, bool includeChildren) {
    // An update is dropped whole or not at all. Validating {0,0,50,40} leaves an update of
    // {0,0,50,50} unchanged, since the rest could not be kept as a smaller region. A null rect
    // covers everything.
    if (w->hasUpdate && (rect == nullptr || ContainsRect(*rect, w->update))) ClearUpdate(w);
    if (!includeChildren) return;
    for (Window* child : w->children) {
        // The rectangle moves into the child's coordinates: for a child at (10,20), {0,0,50,50}
        // becomes {-10,-20,40,30}.
        const RECTL childRect = rect ? Offset(*rect, -child->x, -child->y) : RECTL{};
        RemoveUpdate(child, rect ? &childRect : nullptr, true);
    }
}

// Parents come before their children, so a child is painted after the parent that may have drawn
// over it.
void CollectToPaint(const Window* w, std::vector<HWND>& out) {
    if (w->hasUpdate) out.push_back(w->handle);
    for (const Window* child : w->children) CollectToPaint(child, out);
}

}  // namespace

void AddUpdate(Window* w, const RECTL& rect, bool includeChildren, std::vector<MessageQueue*>& toWake) {
    auto& wm = WindowManager::Get();
    const RECTL clipped = Intersect(rect, w->Rect());
    if (IsEmpty(clipped) || !wm.IsShowing(w)) return;
    // A window without a thread records no update of its own, but its children are still visited
    // below.
    if (w->thread != nullptr) {
        if (!w->hasUpdate) {
            w->hasUpdate = true;
            w->update = clipped;
            // paintCount is the number of windows of the queue that have an update, not of
            // invalidations. It therefore rises only when hasUpdate turns true, and ClearUpdate
            // lowers it again.
            w->queue->paintCount.fetch_add(1, std::memory_order_relaxed);
            toWake.push_back(w->queue);
        } else {
            w->update = Union(w->update, clipped);
        }
    }
    // A parent that does not clip its children paints over them, so they are painted again after it.
    if (!includeChildren && (w->style.load(std::memory_order_relaxed) & WS_CLIPCHILDREN)) return;
    // Passing true marks the whole subtree, so WS_CLIPCHILDREN matters only on the window where
    // the call began. Each child clips the rectangle to its own area.
    for (Window* child : w->children) AddUpdate(child, Offset(clipped, -child->x, -child->y), true, toWake);
}

void ClearUpdate(Window* w) {
    // The test keeps paintCount balanced when a window is cleared twice. The old rectangle stays
    // in update, so it means something only while hasUpdate is true.
    if (!w->hasUpdate) return;
    w->hasUpdate = false;
    w->queue->paintCount.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace platform::win

using namespace platform::win;

BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
    auto& wm = WindowManager::Get();
    std::vector<MessageQueue*> toWake;
    {
        std::lock_guard lock(wm.lock);
        Window* w = wm.Resolve(hwnd == NULLHANDLE ? HWND_DESKTOP : hwnd);
        if (w == nullptr) return FALSE;
        // The desktop itself is drawn by composing its children, so invalidating it reaches them.
        AddUpdate(w, prcl ? *prcl : w->Rect(), fIncludeChildren || w == wm.desktop, toWake);
    }
    for (MessageQueue* q : toWake) WakeQueue(*q);
    return TRUE;
}

BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return FALSE;
    RemoveUpdate(w, prcl, fIncludeChildren != FALSE);
    return TRUE;
}

BOOL WinQueryUpdateRect(HWND hwnd, PRECTL prcl) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return FALSE;
    if (prcl != nullptr) *prcl = w->hasUpdate ? w->update : RECTL{0, 0, 0, 0};
    return w->hasUpdate ? TRUE : FALSE;
}

BOOL WinUpdateWindow(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::vector<HWND> toPaint;
    {
        std::lock_guard lock(wm.lock);
        const Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return FALSE;
        CollectToPaint(w, toPaint);
    }
    // Only handles were collected, because WM_PAINT is sent after the lock is released and a
    // window procedure may destroy windows later in the list.
    for (HWND h : toPaint) {
        if (wm.table.Find(h) != nullptr) WinSendMsg(h, WM_PAINT, nullptr, nullptr);
    }
    return TRUE;
}
