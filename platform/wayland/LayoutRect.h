// A rectangle of the compositor's layout as our surfaces use it: from the output's top left corner, y
// downwards.
#pragma once

namespace platform::wayland {

struct LayoutRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const LayoutRect&) const = default;
};

}  // namespace platform::wayland
