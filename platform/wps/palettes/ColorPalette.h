// The colour palette: a grid of colour swatches. A swatch dropped on a window becomes its background colour
// (PP_BACKGROUNDCOLOR), or with Ctrl held its foreground colour (PP_FOREGROUNDCOLOR).
#pragma once

#include "wps/palettes/Palette.h"

namespace platform::wps {

class ColorPalette : public Palette {
  public:
    const char* Title() const override;
    std::size_t ItemCount() const override;
    SIZEL ClientSize() const override;
    RECTL ItemRect(std::size_t index) const override;
    void PaintItem(HPS hps, std::size_t index, bool selected) const override;
    HPOINTER MakeDragPointer(std::size_t index) const override;
    BOOL Drop(std::size_t index, HWND target, bool ctrl) const override;

    // The swatch's colour, 0x00RRGGBB.
    static LONG ColorOf(std::size_t index);
};

}  // namespace platform::wps
