#include "gpi/ColorTable.h"

#include <cairo.h>

#include "gpi/WindowSystemLink.h"
#include "platform/gpi_colors.h"

namespace platform::gpi {

void ColorTable::Reset() {
    rgbMode_ = false;
}

std::optional<LONG> ColorTable::Resolve(LONG color, Role role) const {
    switch (color) {
        case CLR_DEFAULT:
            return role == Role::Foreground ? defaultFore_ : defaultBack_;
        case CLR_WHITE:
            return RGB_WHITE;
        case CLR_BLACK:
            return RGB_BLACK;
        default:
            break;
    }
    if (color < CLR_FALSE) {
        std::optional<LONG> rgb = SysColor(color);
        if (rgb) return *rgb & 0xFFFFFF;
        return std::nullopt;
    }
    if (color < 0) return std::nullopt;
    if (rgbMode_) return color & 0xFFFFFF;
    if (color < 16) return kDefaultColorTable[color];
    return std::nullopt;
}

void SetSourceRgb(cairo_t* cr, LONG rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace platform::gpi
