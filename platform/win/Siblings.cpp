#include <algorithm>
#include <mutex>

#include "platform/win_siblings.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

RECTL RectFrom(const Window* w, LONG dx, LONG dy) {
    return RECTL{w->x - dx, w->y - dy, w->x - dx + w->cx, w->y - dy + w->cy};
}

}  // namespace

std::vector<NeighbourRect> VisibleSiblingsAbove(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.table.Find(hwnd);
    std::vector<NeighbourRect> above;
    if (w == nullptr || w->parent == nullptr || !wm.IsShowing(w->parent)) return above;
    const auto& siblings = w->parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), w);
    for (auto it = std::make_reverse_iterator(at); it != siblings.rend(); ++it)
        if ((*it)->IsVisibleFlag()) above.push_back({(*it)->handle, RectFrom(*it, w->x, w->y)});
    return above;
}

std::vector<NeighbourRect> VisibleChildren(HWND hwnd) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.table.Find(hwnd);
    std::vector<NeighbourRect> children;
    if (w == nullptr || !wm.IsShowing(w)) return children;
    for (const Window* child : w->children)
        if (child->IsVisibleFlag()) children.push_back({child->handle, RectFrom(child, 0, 0)});
    return children;
}

}  // namespace platform::win
