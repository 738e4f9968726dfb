// Where the platform's screen lies on the X root window: the chosen monitor's rectangle. The platform's
// screen size (SV_CXSCREEN, SV_CYSCREEN) is the monitor's in logical pixels (root pixels over the device
// scale, QueryDeviceScale); its origin is the monitor's bottom-left corner, y up. Our X windows are placed,
// and the pointer's root positions are fed, through these conversions.
#pragma once

#include "platform/types.h"

namespace platform::native {

struct RootRectangle {
    int x = 0, y = 0, width = 0, height = 0;
};

// Makes `area` (root pixels) the platform's screen: its logical size becomes the screen's system values.
void SetScreenArea(const RootRectangle& area);
// The screen's rectangle on the root, in root pixels.
RootRectangle ScreenArea();

// A length in logical pixels as root pixels, and back (rounding down).
int RootPixels(LONG logical);
LONG LogicalPixels(int rootPixels);

// Root x and top of a platform rectangle at (x, y) that is cy high (logical).
int RootXOf(LONG x);
int RootTopOf(LONG y, LONG cy);
LONG ScreenXOf(int rootX);
// The platform's y of a rectangle whose top on the root is `top` and that is `cy` logical pixels high.
LONG ScreenYOf(int top, LONG cy);
// A root position in platform coordinates; for a position on another monitor, the screen's centre.
POINTL ScreenPointOfRoot(int rootX, int rootY);

}  // namespace platform::native
