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

// Glyphs are filled, or with FM_SEL_OUTLINE stroked one pixel wide; FM_SEL_UNDERSCORE and FM_SEL_STRIKEOUT
// add their lines, where the face's tables put them, across the text's advance.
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
    if (metrics_.fsSelection & FM_SEL_OUTLINE) {
        cairo_glyph_path(cr, glyphs, count);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    } else {
        cairo_show_glyphs(cr, glyphs, count);
    }
    if (metrics_.fsSelection & (FM_SEL_UNDERSCORE | FM_SEL_STRIKEOUT)) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(scaled_.get(), glyphs, count, &extents);
        DrawStyleLines(cr, x, y, extents.x_advance);
    }
    cairo_glyph_free(glyphs);
}

// Device y grows downwards: the underscore lies below the baseline, the strikeout above it.
void Font::DrawStyleLines(cairo_t* cr, double x, double y, double width) const {
    const FONTMETRICS& m = metrics_;
    if (m.fsSelection & FM_SEL_UNDERSCORE) {
        cairo_rectangle(cr, x, y + m.lUnderscorePosition, width, m.lUnderscoreSize);
        cairo_fill(cr);
    }
    if (m.fsSelection & FM_SEL_STRIKEOUT) {
        cairo_rectangle(cr, x, y - m.lStrikeoutPosition - m.lStrikeoutSize, width, m.lStrikeoutSize);
        cairo_fill(cr);
    }
}

}  // namespace platform::gpi
