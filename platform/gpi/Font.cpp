#include "gpi/Font.h"

#include "gpi/TextEncoding.h"

namespace platform::gpi {

Font::Font(LayoutFontId layoutFont, const FONTMETRICS& metrics)
    : layoutFont_(layoutFont), metrics_(metrics) {}

LONG Font::TextWidth(std::string_view text) const {
    if (text.empty()) return 0;
    return LayoutWidth(layoutFont_, ToUtf8(text));
}

CharSpan Font::SpanOf(std::string_view text, std::size_t index) const {
    return LayoutCharSpan(layoutFont_, ToUtf8(text), Utf8Offset(text, index));
}

// Glyphs are filled, or with FM_SEL_OUTLINE stroked one pixel wide; FM_SEL_UNDERSCORE and FM_SEL_STRIKEOUT
// add their lines, where the face's tables put them, across the text's advance.
void Font::Draw(cairo_t* cr, double x, double y, std::string_view text) const {
    if (text.empty()) return;
    std::string utf8 = ToUtf8(text);
    DrawLayout(cr, x, y, layoutFont_, utf8, (metrics_.fsSelection & FM_SEL_OUTLINE) != 0);
    if (metrics_.fsSelection & (FM_SEL_UNDERSCORE | FM_SEL_STRIKEOUT)) {
        DrawStyleLines(cr, x, y, LayoutWidth(layoutFont_, utf8));
    }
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
