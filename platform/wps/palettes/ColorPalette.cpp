/*
 * Lays out a fixed table of RGB colours as a grid of swatches, and paints, drags and drops them by
 * index. The index is the link between all the methods: ItemRect turns it into a place, ColorOf
 * into a colour. Window coordinates count upwards from the bottom, so rows are measured down from
 * the client height, whereas the drag badge is drawn with cairo, whose y runs downwards.
 */
#include "wps/palettes/ColorPalette.h"

#include <array>

#include "platform/gpi.h"
#include "platform/gpi_colors.h"
#include "platform/win_presparams.h"
#include "platform/win_system.h"
#include "wps/palettes/DragPointer.h"

namespace platform::wps {
namespace {

// Three rows of eight: the greys, the bright colours, the dark ones, then light tints.
constexpr std::array<LONG, 24> kColors = {
    0xFFFFFF, 0xCCCCCC, 0x808080, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
    0x00FFFF, 0xFF00FF, 0x800000, 0x008000, 0x000080, 0x808000, 0x008080, 0x800080,
    0xFF8000, 0x804000, 0xFFC0C0, 0xFFE0A0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF,
};
constexpr std::size_t kColumns = 8;
constexpr std::size_t kRows = kColors.size() / kColumns;
static_assert(kRows * kColumns == kColors.size(), "the grid is full");

constexpr LONG kMargin = 8;
constexpr LONG kSwatch = 24;
constexpr LONG kGap = 6;
// The selection frame lies in the gap around the swatch.
constexpr LONG kFrameOffset = 3;
// The frame starts 3 pixels out and is 2 wide, leaving 1 pixel clear around the swatch.
// Neighbouring frames use 3 + 3 pixels, exactly kGap, so they touch without overlapping.
constexpr LONG kFrameWidth = 2;

// Splits 0x00RRGGBB into cairo's 0 to 1 range: 0xFF8000 becomes 1.0, about 0.5 and 0.
void SetSource(cairo_t* cr, LONG rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

const char* ColorPalette::Title() const {
    return "Color Palette";
}

std::size_t ColorPalette::ItemCount() const {
    return kColors.size();
}

// at() throws std::out_of_range for an index past the table.
LONG ColorPalette::ColorOf(std::size_t index) {
    return kColors.at(index);
}

SIZEL ColorPalette::ClientSize() const {
    // Gaps lie only between swatches: 16 + 8 * 24 + 7 * 6 = 250 wide and 16 + 3 * 24 + 2 * 6 = 100
    // high.
    return SIZEL{2 * kMargin + LONG(kColumns) * kSwatch + LONG(kColumns - 1) * kGap,
                 2 * kMargin + LONG(kRows) * kSwatch + LONG(kRows - 1) * kGap};
}

// Index 9 is column 1, row 1: left is 8 + 30 = 38 and top is 100 - 8 - 30 = 62, giving 38 to 62 on
// both axes.
RECTL ColorPalette::ItemRect(std::size_t index) const {
    const LONG column = LONG(index % kColumns);
    const LONG row = LONG(index / kColumns);
    const LONG left = kMargin + column * (kSwatch + kGap);
    const LONG top = ClientSize().cy - kMargin - row * (kSwatch + kGap);
    return RECTL{left, top - kSwatch, left + kSwatch, top};
}

void ColorPalette::PaintItem(HPS hps, std::size_t index, bool selected) const {
    const RECTL swatch = ItemRect(index);
    const RECTL frame{swatch.xLeft - kFrameOffset, swatch.yBottom - kFrameOffset,
                      swatch.xRight + kFrameOffset, swatch.yTop + kFrameOffset};
    // Drawn for unselected items too, in the background colour, which wipes the frame left by an
    // earlier selection.
    WinDrawBorder(hps, &frame, kFrameWidth, kFrameWidth, selected ? CLR_BLACK : SYSCLR_DIALOGBACKGROUND, 0,
                  0);
    WinDrawBorder(hps, &swatch, 1, 1, CLR_BLACK, 0, 0);
    const RECTL inside{swatch.xLeft + 1, swatch.yBottom + 1, swatch.xRight - 1, swatch.yTop - 1};
    WinFillRect(hps, &inside, ColorOf(index));
}

HPOINTER ColorPalette::MakeDragPointer(std::size_t index) const {
    const LONG rgb = ColorOf(index);
    return wps::MakeDragPointer([rgb](cairo_t* cr) {
        // The half-pixel offset centres the 1-wide outline on whole pixels, which keeps it sharp.
        cairo_rectangle(cr, kBadgeLeft + 0.5, kBadgeTop + 0.5, kBadgeSize - 1, kBadgeSize - 1);
        SetSource(cr, rgb);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

BOOL ColorPalette::Drop(std::size_t index, HWND target, bool ctrl) const {
    LONG rgb = ColorOf(index);
    return WinSetPresParam(target, ctrl ? PP_FOREGROUNDCOLOR : PP_BACKGROUNDCOLOR, sizeof rgb, &rgb);
}

}  // namespace platform::wps
