// Text drawing and measuring, font metrics and face names.
#include <algorithm>
#include <cstring>

#include "gpi/FontCatalog.h"
#include "gpi/PresentationSpaces.h"
#include "gpi/TextLine.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"

namespace platform::gpi {
namespace {

// The returned pointer is borrowed from the space and must not be used after another font is
// selected.
const Font* FontOf(PresentationSpace& ps) {
    const Font* font = ps.CurrentFont();
    if (!font) ReportError(PMERR_INVALID_PARAMETERS);
    return font;
}

// Where WinDrawText puts a line of `width` pixels in `rcl`: x of its start and y of its baseline.
POINTL PlaceLine(const RECTL& rcl, LONG width, const Font& font, ULONG flCmd) {
    POINTL at{rcl.xLeft, 0};
    if (flCmd & DT_CENTER) at.x = rcl.xLeft + (rcl.xRight - rcl.xLeft - width) / 2;
    if (flCmd & DT_RIGHT) at.x = rcl.xRight - width;
    LONG height = font.Ascent() + font.Descent();
    if (flCmd & DT_VCENTER) {
        // The baseline lies above the descent. With the rectangle from 0 to 20, ascent 10 and
        // descent 4, the spare 6 pixels leave 3 below, so the baseline is 0 + 3 + 4 = 7.
        at.y = rcl.yBottom + (rcl.yTop - rcl.yBottom - height) / 2 + font.Descent();
    } else if (flCmd & DT_BOTTOM) {
        at.y = rcl.yBottom + font.Descent();
    } else {
        at.y = rcl.yTop - font.Ascent();
    }
    return at;
}

void UnderlineMnemonic(PresentationSpace& ps, const Font& font, const TextLine& line, POINTL at) {
    CharSpan span = font.SpanOf(line.display, *line.mnemonic);
    const FONTMETRICS& m = font.Metrics();
    LONG left = at.x + span.left;
    LONG top = at.y - m.lUnderscorePosition;
    ps.AppendRect(RECTL{left, top - m.lUnderscoreSize, left + span.width, top});
    cairo_fill(ps.Cairo());
}

bool DrawLine(PresentationSpace& ps, const Font& font, const TextLine& line, const RECTL& rcl, POINTL at,
              LONG clrFore, LONG clrBack, ULONG flCmd) {
    std::optional<LONG> fore = ps.Colors().Resolve(clrFore, ColorTable::Role::Foreground);
    std::optional<LONG> back = ps.Colors().Resolve(clrBack, ColorTable::Role::Background);
    // The background colour matters only when it will be painted, so an invalid clrBack is
    // tolerated without DT_ERASERECT.
    if (!fore || ((flCmd & DT_ERASERECT) && !back)) {
        ReportError(PMERR_INV_COLOR_INDEX);
        return false;
    }
    cairo_t* cr = ps.Cairo();
    cairo_save(cr);
    ps.AppendRect(rcl);
    // The clip cuts off text that is larger than the rectangle and also confines cairo_paint,
    // which would otherwise erase the whole space. The restore at the end removes it.
    cairo_clip(cr);
    if (flCmd & DT_ERASERECT) {
        SetSourceRgb(cr, *back);
        cairo_paint(cr);
    }
    SetSourceRgb(cr, *fore);
    font.Draw(cr, ps.DeviceX(at.x), ps.DeviceY(at.y), line.display);
    if (line.mnemonic) UnderlineMnemonic(ps, font, line, at);
    cairo_restore(cr);
    return true;
}

}  // namespace
}  // namespace platform::gpi

using namespace platform::gpi;

// Handles one line per call and returns the count BreakLine consumed, from which a caller can
// continue with the next line. Errors return 0.
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return 0;
    if (!prcl || !lpchText || cchText < -1) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return 0;
    }
    const Font* font = FontOf(*ps);
    if (!font) return 0;
    // A count of -1 means the text ends at its null byte; any other count is taken as a length in
    // bytes.
    std::string_view text(lpchText,
                          cchText == -1 ? std::strlen(lpchText) : static_cast<std::size_t>(cchText));
    TextLine line = BreakLine(text, *font, prcl->xRight - prcl->xLeft, (flCmd & DT_WORDBREAK) != 0,
                              (flCmd & DT_MNEMONIC) != 0);
    LONG width = font->TextWidth(line.display);
    POINTL at = PlaceLine(*prcl, width, *font, flCmd);
    if (flCmd & DT_QUERYEXTENT) {
        *prcl = RECTL{at.x, at.y - font->Descent(), at.x + width, at.y + font->Ascent()};
    } else if (!DrawLine(*ps, *font, line, *prcl, at, clrFore, clrBack, flCmd)) {
        return 0;
    }
    return static_cast<LONG>(line.consumed);
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, PPOINTL aptlPoints) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    // A null string is accepted only with length 0. The upper limit on lCount2 keeps the copy
    // below within the box array.
    if (lCount1 < 0 || (lCount1 > 0 && !pchString) || lCount2 < 0 || lCount2 > TXTBOX_COUNT || !aptlPoints) {
        ReportError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    const Font* font = FontOf(*ps);
    if (!font) return FALSE;
    LONG width =
        font->TextWidth(std::string_view(pchString ? pchString : "", static_cast<std::size_t>(lCount1)));
    LONG top = font->Ascent();
    LONG bottom = -font->Descent();
    // The points are relative to the start of the baseline, so the bottom is negative. The last
    // one is where following text would start; a smaller lCount2 drops points from the end.
    const POINTL box[TXTBOX_COUNT] = {{0, top}, {0, bottom}, {width, top}, {width, bottom}, {width, 0}};
    std::copy_n(box, lCount2, aptlPoints);
    return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    if (lMetricsLength < 0 || lMetricsLength > static_cast<LONG>(sizeof(FONTMETRICS)) || !pfmMetrics) {
        ReportError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    const Font* font = FontOf(*ps);
    if (!font) return FALSE;
    // A shorter length copies just the leading part of the structure, which the earlier range
    // check keeps within its size.
    std::memcpy(pfmMetrics, &font->Metrics(), static_cast<std::size_t>(lMetricsLength));
    return TRUE;
}

ULONG GpiQueryFaceString(HPS hps, PCSZ pFamilyName, const FACENAMEDESC* pfnd, LONG cbBuffer,
                         PSZ pszFacename) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return 0;
    if (!pFamilyName || !pfnd || pfnd->usSize != sizeof(FACENAMEDESC) || cbBuffer <= 0 || !pszFacename) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return 0;
    }
    // A weight class one below FWEIGHT_BOLD already counts as bold.
    std::string face = FontCatalog::Instance().FaceName(pFamilyName, pfnd->usWeightClass >= FWEIGHT_BOLD - 1,
                                                        (pfnd->flOptions & FTYPE_ITALIC) != 0);
    if (face.empty()) {
        ReportError(PMERR_INVALID_PARAMETERS);
        return 0;
    }
    // One byte is reserved for the terminator, and the cbBuffer > 0 check above keeps the
    // subtraction from going negative. A face name of 12 bytes in a buffer of 8 is cut to 7, and 7
    // is returned.
    std::size_t length = std::min(face.size(), static_cast<std::size_t>(cbBuffer - 1));
    std::memcpy(pszFacename, face.data(), length);
    pszFacename[length] = '\0';
    return static_cast<ULONG>(length);
}
