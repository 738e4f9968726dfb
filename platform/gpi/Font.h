// One realised font: a face at a pixel size as the text layouts know it, with its metrics.
#pragma once

#include <string_view>

#include "gpi/TextLayouts.h"
#include "platform/gpi_fonts.h"

namespace platform::gpi {

class Font {
  public:
    Font(LayoutFontId layoutFont, const FONTMETRICS& metrics);

    const FONTMETRICS& Metrics() const { return metrics_; }
    LONG Ascent() const { return metrics_.lMaxAscender; }
    LONG Descent() const { return metrics_.lMaxDescender; }

    // Advance width in pixels of a text of the API (see TextEncoding.h).
    LONG TextWidth(std::string_view text) const;
    // Where the character at byte `index` of a text of the API lies across it.
    CharSpan SpanOf(std::string_view text, std::size_t index) const;

    // Draws the text with its baseline starting at the device point (x, y), in the current source, in the
    // font's styles (outline, underscore, strikeout).
    void Draw(cairo_t* cr, double x, double y, std::string_view text) const;

  private:
    void DrawStyleLines(cairo_t* cr, double x, double y, double width) const;

    LayoutFontId layoutFont_;
    FONTMETRICS metrics_;
};

}  // namespace platform::gpi
