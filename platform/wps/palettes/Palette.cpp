/*
 * Finds the item under a point by testing each rectangle in index order, with right and top edges
 * excluded.
 */
#include "wps/palettes/Palette.h"

namespace platform::wps {

std::optional<std::size_t> Palette::ItemAt(POINTL at) const {
    for (std::size_t i = 0; i < ItemCount(); ++i) {
        const RECTL r = ItemRect(i);
        if (at.x >= r.xLeft && at.x < r.xRight && at.y >= r.yBottom && at.y < r.yTop) return i;
    }
    return std::nullopt;
}

}  // namespace platform::wps
