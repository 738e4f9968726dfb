// Filling, borders and the colour mode of a presentation space.
#include "gpi/PresentationSpaces.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"

namespace platform::gpi {
namespace {

using Role = ColorTable::Role;

// An unresolvable colour is reported here, so callers only need to return FALSE when the result is
// empty.
std::optional<LONG> ResolveColor(PresentationSpace& ps, LONG color, Role role) {
    std::optional<LONG> rgb = ps.Colors().Resolve(color, role);
    if (!rgb) ReportError(PMERR_INV_COLOR_INDEX);
    return rgb;
}

// AppendRect adds nothing for an empty or inverted rectangle, so such a fill leaves the surface
// unchanged. cairo_fill also clears the path, which keeps one fill from leaking into the next.
void Fill(PresentationSpace& ps, const RECTL& rcl, LONG rgb) {
    cairo_t* cr = ps.Cairo();
    SetSourceRgb(cr, rgb);
    ps.AppendRect(rcl);
    cairo_fill(cr);
}

}  // namespace
}  // namespace platform::gpi

using namespace platform::gpi;

BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    if (!prcl) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return FALSE;
    }
    std::optional<LONG> rgb = ResolveColor(*ps, lColor, Role::Background);
    if (!rgb) return FALSE;
    Fill(*ps, *prcl, *rgb);
    return TRUE;
}

BOOL WinDrawBorder(HPS hps, const RECTL* prcl, LONG cx, LONG cy, LONG clrFore, LONG clrBack, ULONG flCmd) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    if (!prcl || cx < 0 || cy < 0) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return FALSE;
    }
    // With DB_STANDARD, cx and cy count standard borders instead of pixels: cx = 2 with a border 1
    // pixel wide stays 2, with one 3 pixels wide it becomes 6.
    if (flCmd & DB_STANDARD) {
        SIZEL border = BorderSize();
        cx *= border.cx;
        cy *= border.cy;
    }
    std::optional<LONG> fore = ResolveColor(*ps, clrFore, Role::Foreground);
    // Without DB_INTERIOR clrBack is never resolved, so an invalid value there cannot fail the
    // call. Both colours are settled before the first fill, so a bad one leaves nothing half
    // drawn.
    std::optional<LONG> back = (flCmd & DB_INTERIOR) ? ResolveColor(*ps, clrBack, Role::Background) : fore;
    if (!fore || !back) return FALSE;

    const RECTL& r = *prcl;
    // The side strips take the full height and the bottom and top strips only the width between
    // them, so no corner is painted twice. For {0, 0, 10, 8} with cx = 2 and cy = 1, inner is {2,
    // 1, 8, 7}, the sides are {0, 0, 2, 8} and {8, 0, 10, 8}, and the bottom is {2, 0, 8, 1}.
    RECTL inner{r.xLeft + cx, r.yBottom + cy, r.xRight - cx, r.yTop - cy};
    if (flCmd & DB_INTERIOR) Fill(*ps, inner, *back);
    Fill(*ps, RECTL{r.xLeft, r.yBottom, r.xLeft + cx, r.yTop}, *fore);
    Fill(*ps, RECTL{r.xRight - cx, r.yBottom, r.xRight, r.yTop}, *fore);
    Fill(*ps, RECTL{inner.xLeft, r.yBottom, inner.xRight, r.yBottom + cy}, *fore);
    Fill(*ps, RECTL{inner.xLeft, r.yTop - cy, inner.xRight, r.yTop}, *fore);
    return TRUE;
}

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, PLONG alTable) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    if ((flOptions & ~LCOL_RESET) != 0) {
        ReportError(PMERR_INV_COLOR_OPTIONS);
        return FALSE;
    }
    // Callers cannot supply colour entries of their own; the call only switches between RGB values
    // and the default table.
    if (lStart != 0 || lCount != 0 || alTable != nullptr) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return FALSE;
    }
    switch (lFormat) {
        case LCOLF_RGB:
            ps->Colors().UseRgb();
            return TRUE;
        case LCOLF_DEFAULT:
            ps->Colors().Reset();
            return TRUE;
        default:
            ReportError(PMERR_INV_COLOR_FORMAT);
            return FALSE;
    }
}
