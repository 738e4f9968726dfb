/*
 * Shows a fixed table of font names as a single column of rows, each written in the font it names.
 * The same string serves as label, as the font selected for painting and as the value dropped on a
 * window, so an entry must keep the size.face form. Rows are measured down from the top of the
 * client area, whose height follows from the number of fonts.
 */
#include "wps/palettes/FontPalette.h"

#include <array>
#include <cstring>

#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/win_presparams.h"
#include "platform/win_system.h"
#include "wps/palettes/DragPointer.h"

namespace platform::wps {
namespace {

// The platform's three faces at the usual sizes, and a bold and an italic of each.
constexpr std::array<const char*, 15> kFonts = {
    "8.Helv",    "10.Helv",    "12.Helv",    "10.Helv.Bold",    "10.Helv.Italic",
    "8.Tms Rmn", "10.Tms Rmn", "12.Tms Rmn", "10.Tms Rmn.Bold", "10.Tms Rmn.Italic",
    "8.Courier", "10.Courier", "12.Courier", "10.Courier.Bold", "10.Courier.Italic",
};

constexpr LONG kMargin = 4;
constexpr LONG kRowHeight = 22;
constexpr LONG kRowWidth = 180;
constexpr LONG kTextIndent = 6;
// The face the badge of the drag pointer shows its letter in.
constexpr char kBadgeFace[] = "Liberation Serif";
constexpr double kBadgeLetterSize = 16;

}  // namespace

const char* FontPalette::Title() const {
    return "Font Palette";
}

std::size_t FontPalette::ItemCount() const {
    return kFonts.size();
}

// An index past the table throws std::out_of_range.
const char* FontPalette::FontOf(std::size_t index) {
    return kFonts.at(index);
}

SIZEL FontPalette::ClientSize() const {
    // With 15 fonts this is 8 + 180 = 188 wide and 8 + 15 * 22 = 338 high.
    return SIZEL{2 * kMargin + kRowWidth, 2 * kMargin + LONG(kFonts.size()) * kRowHeight};
}

RECTL FontPalette::ItemRect(std::size_t index) const {
    // For index 2 the top is 338 - 4 - 44 = 290 and the bottom 268. Rows touch, so there is no
    // dead space between them.
    const LONG top = ClientSize().cy - kMargin - LONG(index) * kRowHeight;
    return RECTL{kMargin, top - kRowHeight, kMargin + kRowWidth, top};
}

void FontPalette::PaintItem(HPS hps, std::size_t index, bool selected) const {
    RECTL row = ItemRect(index);
    WinFillRect(hps, &row, selected ? SYSCLR_HILITEBACKGROUND : SYSCLR_ENTRYFIELD);
    SetPSFont(hps, FontOf(index));
    // Indented only after the fill, so the highlight spans the whole row while the text starts 6
    // pixels in.
    row.xLeft += kTextIndent;
    WinDrawText(hps, -1, FontOf(index), &row, selected ? SYSCLR_HILITEFOREGROUND : CLR_BLACK,
                selected ? SYSCLR_HILITEBACKGROUND : SYSCLR_ENTRYFIELD, DT_LEFT | DT_VCENTER);
}

// The index is ignored: every font drags the same badge, a letter in a white box.
HPOINTER FontPalette::MakeDragPointer(std::size_t) const {
    return wps::MakeDragPointer([](cairo_t* cr) {
        cairo_rectangle(cr, kBadgeLeft + 0.5, kBadgeTop + 0.5, kBadgeSize - 1, kBadgeSize - 1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_select_font_face(cr, kBadgeFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, kBadgeLetterSize);
        // cairo places text by the left end of its baseline, here 4 pixels in from the badge's
        // lower-left corner.
        cairo_move_to(cr, kBadgeLeft + 4, kBadgeTop + kBadgeSize - 4);
        cairo_show_text(cr, "A");
    });
}

BOOL FontPalette::Drop(std::size_t index, HWND target, bool) const {
    const char* font = FontOf(index);
    // The length counts the terminating zero: "10.Helv" is passed as 8 bytes. Ctrl makes no
    // difference for fonts.
    return WinSetPresParam(target, PP_FONTNAMESIZE, ULONG(std::strlen(font) + 1), const_cast<char*>(font));
}

}  // namespace platform::wps
