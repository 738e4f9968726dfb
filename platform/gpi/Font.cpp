#include "gpi/Font.h"

#include <cmath>

#include "gpi/TextEncoding.h"

namespace platform::gpi {

Font::Font(ScaledFontPtr scaled, const FONTMETRICS& metrics)
    : scaled_(std::move(scaled)), metrics_(metrics) {}

LONG Font::TextWidth(std::string_view text) const {
    if (text.empty()) return 0;
    std::string utf8 = ToUtf8(text);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled_.get(), utf8.c_str(), &extents);
    return static_cast<LONG>(std::lround(extents.x_advance));
}

void Font::Draw(cairo_t* cr, double x, double y, std::string_view text) const {
    if (text.empty()) return;
    std::string utf8 = ToUtf8(text);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(scaled_.get(), x, y, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    cairo_set_scaled_font(cr, scaled_.get());
    cairo_show_glyphs(cr, glyphs, count);
    cairo_glyph_free(glyphs);
}

}  // namespace platform::gpi
