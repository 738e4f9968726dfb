// The bar's geometry for a location code: which edge the strip runs along, the bar rectangle, how many task
// buttons fit between the two arrow buttons, the arrows' rectangles and images, and where the task button in
// a given slot and its flyover go. Pure arithmetic on the screen and button sizes; BarWindow applies it.
#pragma once

#include "platform/win.h"
#include "resources/dialog.h"

enum class BarEdge { None, Top, Bottom, Left, Right };

// The edge of codes 1 to 12; None for 0 and anything above 12.
BarEdge EdgeOfLocation(ULONG location);
inline bool IsHorizontal(BarEdge edge) {
    return edge == BarEdge::Top || edge == BarEdge::Bottom;
}

inline constexpr ULONG kArrowCount = 2;

struct ArrowPlace {
    LONG x;
    LONG y;
    LONG cx;
    LONG cy;
    ULONG idPointer;
};

struct BarStrip {
    LONG xBar;
    LONG yBar;
    LONG cxBar;
    LONG cyBar;
    ULONG cSlots;
    LONG cxArrow;  // horizontal bars only
    LONG cyArrow;  // vertical bars only
    ArrowPlace arrows[kArrowCount];
};

// The strip of a bar on `edge` (not None) with buttons of cxButton × cyButton. The arrows share the pixels
// left over after the slots.
BarStrip ComputeStrip(BarEdge edge, LONG cxButton, LONG cyButton, LONG cxScreen, LONG cyScreen);

struct ScreenSize {
    LONG cx;
    LONG cy;
};

// A button's corner in the bar and its flyover's corner on the screen, for the button whose lower-left
// corner lies `along` pixels from the strip's start. The flyover is kept on the screen except that a
// negative y is left alone.
struct ButtonPlace {
    LONG bx;
    LONG by;
    LONG fx;
    LONG fy;
};
ButtonPlace PlaceButton(BarEdge edge, const BarStrip& strip, LONG cxButton, LONG cyButton, LONG along,
                        LONG fcx, LONG fcy, ScreenSize screen);
