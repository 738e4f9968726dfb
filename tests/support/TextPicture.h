// Text as the platform draws it: a text's picture, found again pixel for pixel in a window's picture, and
// its glyphs told from the box that stands for a character no installed font has.
#pragma once

#include <cairo.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace testsupport {

// Titles in many scripts (and short ones for narrow lists), and the characters of the first two that the
// platform's fonts lack.
inline constexpr char kWorldTitle[] = "Ünïcödé 日本語 ✓ Ελληνικά Кириллица";
inline constexpr char kShortWorldTitle[] = "Ω 本語 ✓";
inline constexpr char kArabicTitle[] = "مرحبا بالعالم";
inline constexpr char kShortArabicTitle[] = "مرحبا";
inline const std::vector<std::string_view> kWorldTitleProbes = {"本", "語", "✓"};

// The colours (0xRRGGBB) of a rectangle of pixels, y counted upwards from its bottom row.
class Picture {
  public:
    // The pixels of `area` of an image surface, in the surface's coordinates counted from its lower left.
    static Picture Of(cairo_surface_t* surface, const RECTL& area);

    LONG Width() const { return width_; }
    LONG Height() const { return height_; }
    LONG At(LONG x, LONG y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Lower-left corner of the first place where every pixel of `part` that is not `back` shows here.
    std::optional<POINTL> FindInk(const Picture& part, LONG back) const;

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

// Expects the window `hwnd` to show `text` on the composed screen, every pixel of its ink as WinDrawText
// draws it in the window's font and colours (the colours its picture has most of and farthest from that), and
// the `probes` of the text (with none, every run of its ink) to be drawn as glyphs, not boxes.
void ExpectWindowShowsText(HWND hwnd, std::string_view text, const std::vector<std::string_view>& probes);

}  // namespace testsupport
