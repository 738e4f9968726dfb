#include "gpi/FontCatalog.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "gpi/CairoHandles.h"
#include "gpi/DeviceScale.h"

#include FT_TRUETYPE_TABLES_H

namespace platform::gpi {
namespace {

constexpr std::string_view kDefaultFace = "Helv";

struct FaceMapping {
    std::string_view face;
    std::string_view fcFamily;
};
constexpr FaceMapping kFaceMappings[] = {
    {"Helv", "Liberation Sans"},
    {"Tms Rmn", "Liberation Serif"},
    {"Courier", "Liberation Mono"},
    {"System Proportional", "Liberation Sans"},
};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

struct PatternRelease {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternRelease>;

PatternPtr MatchPattern(const std::string& family, bool bold, bool italic, int pixels) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixels);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(nullptr, pattern.get(), &result));
}

std::optional<std::string> MatchedFamily(const FcPattern* match) {
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(family));
}

ScaledFontPtr CreateScaledFont(FcPattern* match, int pixels) {
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, pixels, pixels);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    ScaledFontPtr scaled(cairo_scaled_font_create(face, &size, &identity, options));
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    if (cairo_scaled_font_status(scaled.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return scaled;
}

void CopyName(char (&target)[FACESIZE], std::string_view name) {
    std::size_t n = std::min(name.size(), std::size_t{FACESIZE - 1});
    std::memcpy(target, name.data(), n);
    target[n] = '\0';
}

LONG Pixels(double value) {
    return static_cast<LONG>(std::lround(value));
}

// Fills what FreeType's tables tell: average width, x height, underscore and strikeout lines.
void FillFromFaceTables(cairo_scaled_font_t* scaled, int pixels, FONTMETRICS& m) {
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled);
    if (!face) return;
    double scale = static_cast<double>(pixels) / face->units_per_EM;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2) {
        m.lAveCharWidth = Pixels(os2->xAvgCharWidth * scale);
        if (os2->version >= 2) m.lXHeight = Pixels(os2->sxHeight * scale);
        m.lStrikeoutSize = std::max<LONG>(1, Pixels(os2->yStrikeoutSize * scale));
        m.lStrikeoutPosition = Pixels(os2->yStrikeoutPosition * scale);
    }
    m.lUnderscoreSize = std::max<LONG>(1, Pixels(face->underline_thickness * scale));
    m.lUnderscorePosition = Pixels(-face->underline_position * scale);
    if (FT_IS_FIXED_WIDTH(face)) m.fsType |= FM_TYPE_FIXED;
    cairo_ft_scaled_font_unlock_face(scaled);
}

FONTMETRICS ComputeMetrics(cairo_scaled_font_t* scaled, const FontRequest& request, int pixels) {
    FONTMETRICS m{};
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled, &extents);
    m.lEmHeight = pixels;
    m.lEmInc = pixels;
    m.lMaxAscender = static_cast<LONG>(std::ceil(extents.ascent));
    m.lMaxDescender = static_cast<LONG>(std::ceil(extents.descent));
    m.lMaxBaselineExt = m.lMaxAscender + m.lMaxDescender;
    m.lInternalLeading = std::max<LONG>(0, m.lMaxBaselineExt - m.lEmHeight);
    m.lExternalLeading = std::max<LONG>(0, Pixels(extents.height) - m.lMaxBaselineExt);
    m.lMaxCharInc = Pixels(extents.max_x_advance);
    m.lAveCharWidth = Pixels(extents.max_x_advance / 2);
    m.lXHeight = Pixels(pixels / 2.0);
    FillFromFaceTables(scaled, pixels, m);
    m.lLowerCaseAscent = m.lXHeight;
    m.lLowerCaseDescent = m.lMaxDescender;
    m.usWeightClass = request.bold ? FWEIGHT_BOLD : FWEIGHT_NORMAL;
    m.usWidthClass = FWIDTH_NORMAL;
    m.sXDeviceRes = m.sYDeviceRes = static_cast<SHORT>(FontDotsPerLogicalInch());
    m.sFirstChar = 32;
    m.sLastChar = 255;
    m.sNominalPointSize = m.sMinimumPointSize = m.sMaximumPointSize = static_cast<SHORT>(request.points * 10);
    m.fsDefn = FM_DEFN_OUTLINE;
    m.fsSelection = (request.bold ? FM_SEL_BOLD : 0) | (request.italic ? FM_SEL_ITALIC : 0) |
                    (request.underscore ? FM_SEL_UNDERSCORE : 0) |
                    (request.strikeout ? FM_SEL_STRIKEOUT : 0) | (request.outline ? FM_SEL_OUTLINE : 0);
    m.idRegistry = 0;
    m.usCodePage = 1208;  // texts are UTF-8 (or Latin-1 when not valid UTF-8)
    return m;
}

std::string CacheKey(const std::string& fcFamily, const FontRequest& request, int pixels) {
    return fcFamily + '/' + std::to_string(pixels) + '/' + (request.bold ? 'b' : '-') +
           (request.italic ? 'i' : '-') + (request.underscore ? 'u' : '-') + (request.strikeout ? 's' : '-') +
           (request.outline ? 'o' : '-');
}

}  // namespace

FontCatalog& FontCatalog::Instance() {
    static FontCatalog catalog;
    return catalog;
}

std::string FontCatalog::FaceName(std::string_view family, bool bold, bool italic) {
    std::lock_guard lock(mutex_);
    Face face = FindFace(family);
    if (!SameName(face.family, family)) return {};
    return face.family + (bold ? " Bold" : "") + (italic ? " Italic" : "");
}

FontCatalog::Face FontCatalog::FindFace(std::string_view requested) {
    for (const FaceMapping& mapping : kFaceMappings) {
        if (SameName(mapping.face, requested))
            return {std::string(mapping.face), std::string(mapping.fcFamily)};
    }
    if (auto known = faces_.find(requested); known != faces_.end()) return known->second;
    std::string name(requested);
    std::optional<std::string> matched = MatchedFamily(MatchPattern(name, false, false, 12).get());
    Face face = matched && SameName(*matched, name) ? Face{*matched, *matched} : FindFace(kDefaultFace);
    faces_.emplace(name, face);
    return face;
}

std::shared_ptr<const Font> FontCatalog::Resolve(std::string_view fontNameSize) {
    FontRequest request = FontRequest::Parse(fontNameSize).value_or(FontRequest{});
    std::lock_guard lock(mutex_);
    Face face = FindFace(request.face);
    return Realise(face, request);
}

std::shared_ptr<const Font> FontCatalog::Realise(const Face& face, const FontRequest& request) {
    int pixels = std::max(1, static_cast<int>(std::lround(request.points * FontDotsPerLogicalInch() / 72.0)));
    std::string key = CacheKey(face.fcFamily, request, pixels);
    if (auto cached = fonts_.find(key); cached != fonts_.end()) return cached->second;

    PatternPtr match = MatchPattern(face.fcFamily, request.bold, request.italic, pixels);
    if (!match) return nullptr;
    ScaledFontPtr scaled = CreateScaledFont(match.get(), pixels);
    if (!scaled) return nullptr;
    FONTMETRICS metrics = ComputeMetrics(scaled.get(), request, pixels);
    CopyName(metrics.szFamilyname, face.family);
    CopyName(metrics.szFacename,
             face.family + (request.bold ? " Bold" : "") + (request.italic ? " Italic" : ""));
    metrics.lMatch = static_cast<LONG>(fonts_.size() + 1);
    auto font = std::make_shared<const Font>(
        AddLayoutFont(face.fcFamily, pixels, request.bold, request.italic), metrics);
    fonts_.emplace(key, font);
    return font;
}

}  // namespace platform::gpi
