// Texts shaped and laid out as one line by Pango, the recent ones kept for reuse.
//
// A text is set in its font's family first; a character that family lacks comes from the font that
// fontconfig finds for it, and HarfBuzz shapes every script (Arabic joins, Indic clusters). Glyphs advance
// by their own hinted widths, without kerning or Latin ligatures, so a Latin text is as wide as its
// characters added up, as word breaking and the controls' layout count on. Texts are UTF-8.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform::gpi {

// A font as the layouts know it.
using LayoutFontId = unsigned;

// Where one character of a text lies across the line, in pixels from the line's start.
struct CharSpan {
    LONG left;
    LONG width;
};

// A font of `family` at `pixels` pixels, bold and italic as asked; it lasts as long as the process.
LayoutFontId AddLayoutFont(const std::string& family, int pixels, bool bold, bool italic);

// Advance width of a text in whole pixels.
LONG LayoutWidth(LayoutFontId font, std::string_view utf8);
// Where the character starting at byte `index` of the text lies.
CharSpan LayoutCharSpan(LayoutFontId font, std::string_view utf8, std::size_t index);
// Draws the text with the start of its baseline at the device point (x, y), in the current source; with
// `outline` the glyphs' outlines are stroked one pixel wide instead of filled.
void DrawLayout(cairo_t* cr, double x, double y, LayoutFontId font, std::string_view utf8, bool outline);

}  // namespace platform::gpi
