// Where the location indicator goes for each location code: a line along the bar's edge or a square in the
// corner that shows the bar, `width` pixels thick, in screen coordinates (lower-left corner and size).
#pragma once

#include <optional>

#include "platform/types.h"

struct IndicatorRect {
    LONG x;
    LONG y;
    LONG cx;
    LONG cy;
};

// The indicator's rectangle for location codes 1 to 12; none for code 0 and codes above 12, whose layout
// leaves the indicator where it was.
std::optional<IndicatorRect> IndicatorGeometry(ULONG location, LONG width, LONG cxScreen, LONG cyScreen);
