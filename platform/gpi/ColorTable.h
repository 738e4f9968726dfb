// The colour mode of a presentation space: the logical colour table (indices 0 to 15) or RGB values.
#pragma once

#include <cairo.h>

#include <optional>

#include "platform/gpi_colors.h"
#include "platform/types.h"

namespace platform::gpi {

class ColorTable {
  public:
    enum class Role { Foreground, Background };

    // What CLR_DEFAULT means for each role: by default the table's neutral and background colours; a
    // window's space takes them from its presentation parameters.
    void SetDefault(Role role, LONG rgb) { (role == Role::Foreground ? defaultFore_ : defaultBack_) = rgb; }

    void UseRgb() { rgbMode_ = true; }
    void Reset();
    bool IsRgb() const { return rgbMode_; }

    // The RGB value (0x00RRGGBB) of a colour argument in the current mode, or nothing when it names no
    // colour. CLR_DEFAULT depends on whether the colour is drawn as foreground or background.
    std::optional<LONG> Resolve(LONG color, Role role) const;

  private:
    bool rgbMode_ = false;
    LONG defaultFore_ = kDefaultColorTable[CLR_NEUTRAL];
    LONG defaultBack_ = kDefaultColorTable[CLR_BACKGROUND];
};

// Sets the cairo source colour from an RGB value.
void SetSourceRgb(cairo_t* cr, LONG rgb);

}  // namespace platform::gpi
