// The pointer shown while a palette item is dragged: a small arrow whose tip is the hot spot, at the
// upper-left corner, with a badge showing the item below and to the right of it.
#pragma once

#include <cairo.h>

#include <functional>

#include "platform/types.h"

namespace platform::wps {

// The badge's square in the pointer's 32 x 32 picture (cairo coordinates, origin upper-left).
inline constexpr double kBadgeLeft = 10;
inline constexpr double kBadgeTop = 10;
inline constexpr double kBadgeSize = 20;

// A new pointer (the caller destroys it with WinDestroyPointer) whose badge `drawBadge` draws into the
// square above; 0 when no picture can be made.
HPOINTER MakeDragPointer(const std::function<void(cairo_t*)>& drawBadge);

}  // namespace platform::wps
