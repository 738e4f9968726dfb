#include "gpi/VisibleRegion.h"

#include <algorithm>

#include "platform/win.h"
#include "platform/win_siblings.h"

namespace platform::gpi {
namespace {

bool IsEmpty(const RECTL& r) {
    return r.xRight <= r.xLeft || r.yTop <= r.yBottom;
}

// The parts of `r` outside `cut`: at most four rectangles.
void Subtract(const RECTL& r, const RECTL& cut, std::vector<RECTL>& out) {
    const RECTL inner{std::max(r.xLeft, cut.xLeft), std::max(r.yBottom, cut.yBottom),
                      std::min(r.xRight, cut.xRight), std::min(r.yTop, cut.yTop)};
    if (IsEmpty(inner)) {
        out.push_back(r);
        return;
    }
    const RECTL parts[] = {{r.xLeft, r.yBottom, r.xRight, inner.yBottom},
                           {r.xLeft, inner.yTop, r.xRight, r.yTop},
                           {r.xLeft, inner.yBottom, inner.xLeft, inner.yTop},
                           {inner.xRight, inner.yBottom, r.xRight, inner.yTop}};
    for (const RECTL& part : parts) {
        if (!IsEmpty(part)) out.push_back(part);
    }
}

void Exclude(std::vector<RECTL>& region, const RECTL& cut) {
    std::vector<RECTL> rest;
    for (const RECTL& r : region) Subtract(r, cut, rest);
    region = std::move(rest);
}

// A child draws into its top-level window's surface, so a child that is hidden, or lies in a hidden window
// below the top level, must draw nothing there: its pixels would stand on the screen where the window is
// not. A hidden top-level window still draws into its own surface, which shows once it is shown.
bool InHiddenChild(HWND hwnd) {
    for (HWND parent; (parent = WinQueryWindow(hwnd, QW_PARENT)) != NULLHANDLE && parent != HWND_DESKTOP &&
                      parent != HWND_OBJECT;
         hwnd = parent) {
        if (!(WinQueryWindowULong(hwnd, QWL_STYLE) & WS_VISIBLE)) return true;
    }
    return false;
}

}  // namespace

std::vector<RECTL> VisibleRects(HWND hwnd, const RECTL& area) {
    if (InHiddenChild(hwnd)) return {};
    RECTL whole{};
    WinQueryWindowRect(hwnd, &whole);
    const RECTL start{std::max(area.xLeft, whole.xLeft), std::max(area.yBottom, whole.yBottom),
                      std::min(area.xRight, whole.xRight), std::min(area.yTop, whole.yTop)};
    std::vector<RECTL> region;
    if (!IsEmpty(start)) region.push_back(start);
    const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    if (style & WS_CLIPCHILDREN) {
        for (const win::NeighbourRect& child : win::VisibleChildren(hwnd)) Exclude(region, child.rect);
    }
    if (style & WS_CLIPSIBLINGS) {
        for (const win::NeighbourRect& above : win::VisibleSiblingsAbove(hwnd)) Exclude(region, above.rect);
    }
    return region;
}

void InvalidateSiblingsDrawnOver(HWND hwnd, const RECTL& area) {
    const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    if (parent == NULLHANDLE || parent == HWND_DESKTOP || parent == HWND_OBJECT) return;
    if ((WinQueryWindowULong(hwnd, QWL_STYLE) & WS_CLIPSIBLINGS) || IsEmpty(area)) return;
    for (const auto& [above, rect] : win::VisibleSiblingsAbove(hwnd)) {
        const RECTL covered{std::max(area.xLeft, rect.xLeft), std::max(area.yBottom, rect.yBottom),
                            std::min(area.xRight, rect.xRight), std::min(area.yTop, rect.yTop)};
        if (IsEmpty(covered)) continue;
        // In the sibling's own coordinates: its rectangle's corner is where it stands in this window's.
        const RECTL part{covered.xLeft - rect.xLeft, covered.yBottom - rect.yBottom,
                         covered.xRight - rect.xLeft, covered.yTop - rect.yBottom};
        WinInvalidateRect(above, &part, TRUE);
    }
}

}  // namespace platform::gpi
