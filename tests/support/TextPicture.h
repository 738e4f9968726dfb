// Text as the platform draws it: a text's picture, found again pixel for pixel in a window's picture, and
// its glyphs told from the box that stands for a character no installed font has.
#pragma once

#include <cairo.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace testsupport {

// The colours (0xRRGGBB) of a rectangle of pixels, y counted upwards from its bottom row.
class Picture {
  public:
    // The pixels of `area` of an image surface, in the surface's coordinates counted from its lower left.
    static Picture Of(cairo_surface_t* surface, const RECTL& area);

    LONG Width() const { return width_; }
    LONG Height() const { return height_; }
    LONG At(LONG x, LONG y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Lower-left corner of the first place where `part` shows here, pixel for pixel.
    std::optional<POINTL> Find(const Picture& part) const;

  private:
    LONG width_ = 0;
    LONG height_ = 0;
    std::vector<LONG> pixels_;
};

// `text` drawn with WinDrawText in `font` (a presentation-parameter string), `fore` on `back`, on a surface
// as large as the text's extent.
Picture DrawnText(const char* font, std::string_view text, LONG fore, LONG back);
// The width of `text` in `font`, as GpiQueryTextBox gives it.
LONG TextWidth(const char* font, std::string_view text);

// Whether the columns [left, right) of a text's picture hold anything but `back`.
bool HasInk(const Picture& text, LONG left, LONG right, LONG back);
// Whether what the columns [left, right) hold is a missing character's box: a frame at least 3 pixels each
// way whose four sides are ink all along (an empty box, or one with the character's code inside); a side
// on the picture's edge may be cut off.
bool IsMissingGlyphBox(const Picture& text, LONG left, LONG right, LONG back);

// Expects each character of `probes`, as it lies in `title` (its first occurrence) drawn in `font` black
// on white, to be drawn as a glyph with ink that is no missing character's box.
void ExpectGlyphsDrawn(const char* font, std::string_view title, const std::vector<std::string_view>& probes);

// Expects no run of ink columns of a text's picture (a glyph, or glyphs that join) to be a missing
// character's box.
void ExpectNoMissingGlyphBoxes(const Picture& text, LONG back);

}  // namespace testsupport
