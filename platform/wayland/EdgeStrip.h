// Where a hidden window along a screen edge (the hidden bar) takes the pointer: a one-pixel strip on that
// edge. The compositor tells a client of the pointer only over its own surfaces, and the pointer reaching
// the edge is what shows the bar.
#pragma once

#include <optional>
#include <vector>

#include "wayland/LayoutRect.h"

namespace platform::wayland {

// The one-pixel strip along the screen edge that `rect` lies on (its longest side there), none when it
// touches no edge of a `screenWidth` x `screenHeight` layout or covers the whole of it.
std::optional<LayoutRect> EdgeStripOf(const LayoutRect& rect, int screenWidth, int screenHeight);
// The strip of `rect` on the platform's screen, none where a shown window of ours (`shown`) lies: the
// pointer there is over that window already (the hidden indicator's strip must not cover the shown bar).
std::optional<LayoutRect> FreeEdgeStripOf(const LayoutRect& rect, const std::vector<LayoutRect>& shown);

}  // namespace platform::wayland
