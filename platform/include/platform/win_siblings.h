// What the painting side reads of a window's neighbours to clip and invalidate: the rectangles of the
// visible siblings above it and of its visible children, each read under one lock instead of several calls
// per window (a bar paints one of two hundred buttons, each looking at the others).
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::win {

struct NeighbourRect {
    HWND hwnd;
    RECTL rect;  // in the coordinates of the window asked about
};

// The visible siblings above `hwnd`, nearest first (as QW_PREV steps), empty when its parent does not show.
std::vector<NeighbourRect> VisibleSiblingsAbove(HWND hwnd);
// The visible children of `hwnd`, top first, empty when `hwnd` does not show.
std::vector<NeighbourRect> VisibleChildren(HWND hwnd);

}  // namespace platform::win
