#include "ScreenFrame.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "platform/sim.h"

namespace platform::present {

ScreenFrame::ScreenFrame(LONG cx, LONG cy) : cx_(cx), cy_(cy), pixels_(static_cast<std::size_t>(cx * cy)) {}

std::vector<Tile> ScreenFrame::Capture() {
    std::vector<std::uint32_t> before = pixels_;
    cairo_surface_t* screen = sim::ComposeScreen();
    cairo_surface_flush(screen);
    const unsigned char* data = cairo_image_surface_get_data(screen);
    const int stride = cairo_image_surface_get_stride(screen);
    const LONG rows = std::min<LONG>(cy_, cairo_image_surface_get_height(screen));
    const LONG columns = std::min<LONG>(cx_, cairo_image_surface_get_width(screen));
    for (LONG row = 0; row < rows; ++row)
        std::memcpy(&pixels_[static_cast<std::size_t>(row * cx_)], data + row * stride,
                    static_cast<std::size_t>(columns) * sizeof(std::uint32_t));
    cairo_surface_destroy(screen);

    std::vector<Tile> changed;
    for (LONG top = 0; top < cy_; top += kTileSide)
        for (LONG left = 0; left < cx_; left += kTileSide)
            if (!captured_ || TileDiffers(before, left, top))
                changed.push_back(
                    Tile{left, top, std::min(kTileSide, cx_ - left), std::min(kTileSide, cy_ - top)});
    captured_ = true;
    return changed;
}

bool ScreenFrame::TileDiffers(const std::vector<std::uint32_t>& before, LONG left, LONG top) const {
    const LONG right = std::min(left + kTileSide, cx_);
    const LONG bottom = std::min(top + kTileSide, cy_);
    const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
    for (LONG row = top; row < bottom; ++row) {
        const std::size_t at = static_cast<std::size_t>(row * cx_ + left);
        if (std::memcmp(&before[at], &pixels_[at], bytes) != 0) return true;
    }
    return false;
}

}  // namespace platform::present
