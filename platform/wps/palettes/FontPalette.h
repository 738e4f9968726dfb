// The font palette: a list of fonts, each named as a presentation parameter names it ("10.Helv") and shown
// in its own face. A font dropped on a window becomes its font (PP_FONTNAMESIZE).
#pragma once

#include "wps/palettes/Palette.h"

namespace platform::wps {

class FontPalette : public Palette {
  public:
    const char* Title() const override;
    std::size_t ItemCount() const override;
    SIZEL ClientSize() const override;
    RECTL ItemRect(std::size_t index) const override;
    void PaintItem(HPS hps, std::size_t index, bool selected) const override;
    HPOINTER MakeDragPointer(std::size_t index) const override;
    BOOL Drop(std::size_t index, HWND target, bool ctrl) const override;

    static const char* FontOf(std::size_t index);
};

}  // namespace platform::wps
