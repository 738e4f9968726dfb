/*
 * Translates between a font string and the font dialog's record. QueryOwnFontString supplies the
 * string, FillFontDialog combines it with font metrics into a starting record, and BuildFontString
 * turns a finished record back into a string. One suffix table serves both directions, so a style
 * that is written is also recognised when read. No state is kept here; the caller owns all
 * buffers, and the family buffer must outlive the record that points to it.
 */
#include "settings/FontString.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/gpi_colors.h"
#include "platform/win_presparams.h"

namespace {

struct StyleSuffix {
    USHORT bit;
    const char* suffix;
};

// In the order the suffixes are written.
constexpr StyleSuffix kStyleSuffixes[] = {
    {FATTR_SEL_ITALIC, ".Italic"},       {FATTR_SEL_UNDERSCORE, ".Underscore"}, {FATTR_SEL_BOLD, ".Bold"},
    {FATTR_SEL_STRIKEOUT, ".Strikeout"}, {FATTR_SEL_OUTLINE, ".Outline"},
};

// Keeps the SHORT cast in FillFontDialog from going negative. It is tested after each digit, so a
// long run of digits cannot overflow the LONG either.
constexpr LONG kLargestPointSize = 0x7FFF;
constexpr USHORT kFaceNameDescSize = 12;
static_assert(sizeof(FACENAMEDESC) == kFaceNameDescSize);

// Appends `text` to the zero-terminated string in `buffer`, as much of it as fits.
void Append(char (&buffer)[kFontStringSize], std::string_view text) {
    const size_t used = std::strlen(buffer);
    // One byte is held back for the zero: with 3 characters used, 508 of the 512 bytes are free
    // for text.
    const size_t room = kFontStringSize - 1 - used;
    const size_t n = text.size() < room ? text.size() : room;
    std::memcpy(buffer + used, text.data(), n);
    buffer[used + n] = '\0';
}

}  // namespace

LONG FontPointSize(PCSZ font) {
    LONG size = 0;
    // "10.Tms Rmn.Bold" gives 1, then 10, and stops at the dot.
    for (const char* p = font; *p >= '0' && *p <= '9'; ++p) {
        size = size * 10 + (*p - '0');
        if (size > kLargestPointSize) return kLargestPointSize;
    }
    return size;
}

USHORT FontStyleBits(PCSZ font) {
    USHORT bits = 0;
    for (const StyleSuffix& s : kStyleSuffixes) {
        if (std::strstr(font, s.suffix) != nullptr) bits |= s.bit;
    }
    return bits;
}

bool QueryOwnFontString(HWND hwnd, char (&buffer)[kFontStringSize]) {
    // Without QPF_NOINHERIT an owner's font would be reported as the window's own.
    const ULONG got =
        WinQueryPresParam(hwnd, PP_FONTNAMESIZE, 0, nullptr, kFontStringSize, buffer, QPF_NOINHERIT);
    // The search covers just the bytes returned, as whatever lies behind them was not written by
    // the query.
    if (got > 0 && std::memchr(buffer, '\0', got) != nullptr) return true;
    buffer[0] = '\0';
    return false;
}

void FillFontDialog(FONTDLG& dialog, PCSZ font, HPS hpsScreen, const FONTMETRICS& metrics, PSZ family) {
    dialog = FONTDLG{};
    dialog.cbSize = sizeof(FONTDLG);
    dialog.hpsScreen = hpsScreen;
    static_assert(kFamilyBufferSize == FACESIZE);
    std::memcpy(family, metrics.szFamilyname, kFamilyBufferSize - 1);
    family[kFamilyBufferSize - 1] = '\0';
    dialog.pszFamilyname = family;
    dialog.usFamilyBufLen = kFamilyBufferSize;
    dialog.fxPointSize = MAKEFIXED(SHORT(FontPointSize(font)), 0);
    dialog.fl = FNTS_CENTER | FNTS_INITFROMFATTRS;
    dialog.clrFore = CLR_NEUTRAL;
    dialog.clrBack = CLR_DEFAULT;
    FATTRS& attrs = dialog.fAttrs;
    attrs.usRecordLength = sizeof(FATTRS);
    // A style counts if either the font itself or a suffix in the string carries it.
    attrs.fsSelection = USHORT(metrics.fsSelection | FontStyleBits(font));
    attrs.lMatch = metrics.lMatch;
    std::memcpy(attrs.szFacename, metrics.szFacename, FACESIZE);
    attrs.szFacename[FACESIZE - 1] = '\0';
    attrs.idRegistry = metrics.idRegistry;
    attrs.usCodePage = metrics.usCodePage;
    attrs.lMaxBaselineExt = metrics.lMaxBaselineExt;
    attrs.lAveCharWidth = metrics.lAveCharWidth;
    attrs.fsType = metrics.fsType;
}

void BuildFontString(const FONTDLG& dialog, HPS hps, char (&buffer)[kFontStringSize]) {
    buffer[0] = '\0';
    // The fraction is dropped: 10.5 points is written as "10".
    Append(buffer, std::to_string(FIXEDINT(dialog.fxPointSize)));
    Append(buffer, ".");
    const FACENAMEDESC desc{.usSize = kFaceNameDescSize,
                            .usWeightClass = dialog.usWeight,
                            .usWidthClass = dialog.usWidth,
                            .usReserved = 0,
                            .flOptions = dialog.flType};
    const size_t used = std::strlen(buffer);
    // The face name overwrites the zero after the dot; after "10." it has 509 bytes, its own zero
    // included.
    GpiQueryFaceString(hps, dialog.pszFamilyname, &desc, LONG(kFontStringSize - used), buffer + used);
    for (const StyleSuffix& s : kStyleSuffixes) {
        if (dialog.flStyle & s.bit) Append(buffer, s.suffix);
    }
}
