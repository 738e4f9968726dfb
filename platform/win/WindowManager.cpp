#include "win/WindowManager.h"

#include "platform/win_controls.h"
#include "win/ThreadState.h"
#include "win/WindowClass.h"

namespace platform::win {
namespace {

// A group box or a frame is only an outline around other controls, so it is transparent to hit-testing: the
// pointer goes through it to whatever lies beneath. A group box listed before the controls it surrounds
// (above them in Z-order, as dialog templates have it) thus never takes their clicks or drops.
bool IsHollowStatic(const Window& w) {
    if (w.windowClass == nullptr || w.windowClass->name != WC_STATIC) return false;
    switch (w.style.load(std::memory_order_relaxed) & SS_KINDMASK) {
        case SS_GROUPBOX:
        case SS_FGNDFRAME:
        case SS_BKGNDFRAME:
            return true;
        default:
            return false;
    }
}

std::unique_ptr<Window> MakeRoot(LONG cx, LONG cy, ULONG style) {
    auto w = std::make_unique<Window>();
    w->proc.store(&WinDefWindowProc);
    w->style.store(style);
    w->cx = cx;
    w->cy = cy;
    return w;
}

bool Contains(const Window* w, POINTL pt) {
    return pt.x >= w->x && pt.x < w->x + w->cx && pt.y >= w->y && pt.y < w->y + w->cy;
}

}  // namespace

WindowManager& WindowManager::Get() {
    static WindowManager instance;
    return instance;
}

WindowManager::WindowManager() {
    desktop =
        table.AddFixed(HWND_DESKTOP, MakeRoot(values.Get(SV_CXSCREEN), values.Get(SV_CYSCREEN), WS_VISIBLE));
    object = table.AddFixed(HWND_OBJECT, MakeRoot(0, 0, 0));
}

Window* WindowManager::Resolve(HWND hwnd) {
    Window* w = table.Find(hwnd);
    if (w == nullptr || w->destroyed) return Fail<Window*>(PMERR_INVALID_HWND, nullptr);
    return w;
}

POINTL WindowManager::ScreenOrigin(const Window* w) const {
    POINTL origin{0, 0};
    for (; w != nullptr && w != desktop; w = w->parent) {
        origin.x += w->x;
        origin.y += w->y;
    }
    return origin;
}

bool WindowManager::IsShowing(const Window* w) const {
    for (; w != nullptr; w = w->parent) {
        if (w == desktop) return true;
        if (!w->IsVisibleFlag()) return false;
    }
    return false;
}

Window* WindowManager::TopLevelOf(Window* w) const {
    while (w != nullptr && w->parent != desktop) w = w->parent;
    return w;
}

Window* WindowManager::HitTest(Window* w, POINTL pt, bool children) const {
    for (Window* child : w->children) {
        if (!child->IsVisibleFlag() || (child->style.load() & WS_MINIMIZED) || !Contains(child, pt)) continue;
        if (IsHollowStatic(*child)) continue;
        if (!children) return child;
        return HitTest(child, POINTL{pt.x - child->x, pt.y - child->y}, true);
    }
    return w;
}

void NoteActivity() {
    WindowManager::Get().activity.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform::win
