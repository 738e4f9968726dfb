#include "native/ScreenArea.h"

#include <algorithm>
#include <atomic>

#include "platform/win.h"
#include "platform/win_system.h"

namespace platform::native {
namespace {

// Written by the X thread, read by it and by the threads that place our windows.
std::atomic<int> originX{0};
std::atomic<int> originY{0};

LONG ScreenHeight() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
}

}  // namespace

void SetScreenArea(const RootRectangle& area) {
    originX = area.x;
    originY = area.y;
    WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, area.width);
    WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, area.height);
}

RootRectangle ScreenArea() {
    return RootRectangle{originX.load(), originY.load(),
                         static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)),
                         static_cast<int>(ScreenHeight())};
}

int RootXOf(LONG x) {
    return originX.load() + static_cast<int>(x);
}

int RootTopOf(LONG y, LONG cy) {
    return originY.load() + static_cast<int>(ScreenHeight() - y - cy);
}

LONG ScreenXOf(int rootX) {
    return rootX - originX.load();
}

LONG ScreenYOf(int top, LONG cy) {
    return ScreenHeight() - (top - originY.load()) - cy;
}

// A point on another monitor is fed as the nearest point of the screen one pixel inside its edges: it
// leaves the bar as any move off the bar does, but a bar shown from the whole bottom edge must not show
// for a pointer at the bottom of the monitor beside it.
POINTL ScreenPointOfRoot(int rootX, int rootY) {
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), cy = ScreenHeight();
    POINTL at{rootX - originX.load(), cy - 1 - (rootY - originY.load())};
    if (at.x >= 0 && at.x < cx && at.y >= 0 && at.y < cy) return at;
    at.x = std::clamp<LONG>(at.x, 1, std::max<LONG>(cx - 2, 1));
    at.y = std::clamp<LONG>(at.y, 1, std::max<LONG>(cy - 2, 1));
    return at;
}

}  // namespace platform::native
