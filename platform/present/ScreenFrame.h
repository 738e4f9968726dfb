// One picture of the composed screen as 32-bit pixels (0xAARRGGBB, rows from the top), and which tiles of
// it differ from the picture before, so that a presenter redraws only where the screen changed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace platform::present {

// A rectangle of the picture: its top-left corner (y downwards) and its size.
struct Tile {
    LONG x;
    LONG y;
    LONG width;
    LONG height;
};

class ScreenFrame {
  public:
    static constexpr LONG kTileSide = 32;

    ScreenFrame(LONG cx, LONG cy);

    // Composes the screen anew; returns the tiles that changed since the last capture (all at the first).
    std::vector<Tile> Capture();

    std::uint32_t* Pixels() { return pixels_.data(); }
    LONG Width() const { return cx_; }
    LONG Height() const { return cy_; }

  private:
    bool TileDiffers(const std::vector<std::uint32_t>& before, LONG left, LONG top) const;

    LONG cx_;
    LONG cy_;
    bool captured_ = false;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform::present
