#include "native/ScreenArea.h"

#include <atomic>

#include "platform/gpi_surface.h"
#include "platform/win.h"
#include "platform/win_system.h"

namespace platform::native {
namespace {

// Written by the X thread, read by it and by the threads that place our windows.
std::atomic<int> originX{0};
std::atomic<int> originY{0};
std::atomic<int> rootWidth{0};
std::atomic<int> rootHeight{0};

int Scale() {
    return QueryDeviceScale();
}

// Root pixels to logical ones, rounding down (a root position left of the origin stays left of it).
LONG Logical(int rootPixels) {
    const int scale = Scale();
    return static_cast<LONG>(rootPixels >= 0 ? rootPixels / scale : -((-rootPixels + scale - 1) / scale));
}

}  // namespace

void SetScreenArea(const RootRectangle& area) {
    originX = area.x;
    originY = area.y;
    rootWidth = area.width;
    rootHeight = area.height;
    WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, Logical(area.width));
    WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, Logical(area.height));
}

RootRectangle ScreenArea() {
    return RootRectangle{originX.load(), originY.load(), rootWidth.load(), rootHeight.load()};
}

int RootPixels(LONG logical) {
    return static_cast<int>(logical) * Scale();
}

LONG LogicalPixels(int rootPixels) {
    return Logical(rootPixels);
}

int RootXOf(LONG x) {
    return originX.load() + RootPixels(x);
}

int RootTopOf(LONG y, LONG cy) {
    return originY.load() + rootHeight.load() - RootPixels(y + cy);
}

LONG ScreenXOf(int rootX) {
    return Logical(rootX - originX.load());
}

LONG ScreenYOf(int top, LONG cy) {
    return Logical(rootHeight.load() - (top - originY.load())) - cy;
}

// The screen's bottom row is the root's (an odd root height at scale 2 leaves its odd row at the top). A
// point on another monitor is fed as the screen's centre: it leaves a shown bar as any move off the bar
// does (the nearest point of the screen could lie on the bar along that edge), and it is on no edge or
// corner that shows the bar.
POINTL ScreenPointOfRoot(int rootX, int rootY) {
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
               cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    const POINTL at{Logical(rootX - originX.load()),
                    Logical(rootHeight.load() - 1 - (rootY - originY.load()))};
    if (at.x >= 0 && at.x < cx && at.y >= 0 && at.y < cy) return at;
    return POINTL{cx / 2, cy / 2};
}

}  // namespace platform::native
