// What a window may draw on: an area of it, minus its children when it clips them (WS_CLIPCHILDREN) and
// minus the siblings above it when it clips those (WS_CLIPSIBLINGS), as a list of disjoint rectangles in the
// window's coordinates. An empty list means nothing is visible.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::gpi {

std::vector<RECTL> VisibleRects(HWND hwnd, const RECTL& area);

// A child that does not clip its siblings paints over those above it: what it is about to paint of them
// (`area`, in its own coordinates) is made invalid in each of them and their children, so that they paint
// it again after it, whichever order their paint messages come in.
void InvalidateSiblingsDrawnOver(HWND hwnd, const RECTL& area);

}  // namespace platform::gpi
