#include "controls/TextMeasure.h"

#include <mutex>
#include <string>

#include "platform/gpi.h"
#include "platform/gpi_surface.h"

namespace platform::controls {
namespace {

// The dialog font: 10-point Helv, as large as the system font of the templates' time. Its average character
// of 8 x 15 pixels gives dialog units of 2 x 1.875 pixels, room for every text of the system's templates in
// the fonts they name (8-point Helv mostly).
constexpr std::string_view kDialogFont = "10.Helv";

// One presentation space on a small surface, shared by the process and used under a lock.
struct Measurer {
    Measurer()
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), hps(CreateSurfacePS(surface)) {}
    ~Measurer() {
        DestroySurfacePS(hps);
        cairo_surface_destroy(surface);
    }
    std::mutex mutex;
    cairo_surface_t* surface;
    HPS hps;
};

Measurer& TheMeasurer() {
    static Measurer measurer;
    return measurer;
}

}  // namespace

SIZEL MeasureText(std::string_view text) {
    Measurer& m = TheMeasurer();
    std::lock_guard lock(m.mutex);
    const std::string line(text.empty() ? std::string_view("X") : text);
    RECTL rc{0, 0, 10000, 1000};
    WinDrawText(m.hps, LONG(line.size()), line.c_str(), &rc, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC);
    return SIZEL{text.empty() ? 0 : rc.xRight - rc.xLeft, rc.yTop - rc.yBottom};
}

SIZEL DefaultCharSize() {
    Measurer& m = TheMeasurer();
    std::lock_guard lock(m.mutex);
    FONTMETRICS fm{};
    GpiQueryFontMetrics(m.hps, sizeof fm, &fm);
    return SIZEL{fm.lAveCharWidth, fm.lMaxBaselineExt};
}

SIZEL DialogCharSize() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    const HPS hps = CreateSurfacePS(surface);
    SetPSFont(hps, kDialogFont);
    FONTMETRICS fm{};
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    DestroySurfacePS(hps);
    cairo_surface_destroy(surface);
    return SIZEL{fm.lAveCharWidth, fm.lMaxBaselineExt};
}

}  // namespace platform::controls
