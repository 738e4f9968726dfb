#include "gpi/PresentationSpace.h"

#include "gpi/FontCatalog.h"

namespace platform::gpi {
namespace {

// Drawing counts in logical pixels; cairo's device scale maps them onto the surface's pixels.
int LogicalHeight(cairo_surface_t* surface) {
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(surface, &sx, &sy);
    return static_cast<int>(cairo_image_surface_get_height(surface) / sy);
}

}  // namespace

PresentationSpace::PresentationSpace(cairo_surface_t* surface, POINTL origin, SIZEL size, Kind kind,
                                     HWND hwnd)
    : cr_(cairo_create(surface)),
      origin_(origin),
      size_(size),
      surfaceHeight_(LogicalHeight(surface)),
      kind_(kind),
      hwnd_(hwnd) {
    ClipTo({});
}

const Font* PresentationSpace::CurrentFont() {
    // The default font is looked up on first need; if that yields null, the next call tries again.
    if (!font_) font_ = FontCatalog::Instance().Resolve("");
    return font_.get();
}

void PresentationSpace::ClipTo(std::span<const RECTL> rects) {
    cairo_t* cr = cr_.get();
    // A cairo clip can only shrink, so it is reset first. The space's rectangle and the union of
    // `rects` then intersect.
    cairo_reset_clip(cr);
    AppendRect(RECTL{0, 0, size_.cx, size_.cy});
    cairo_clip(cr);
    if (rects.empty()) return;
    for (const RECTL& rcl : rects) AppendRect(rcl);
    cairo_clip(cr);
}

void PresentationSpace::AppendRect(const RECTL& rcl) const {
    if (rcl.xRight <= rcl.xLeft || rcl.yTop <= rcl.yBottom) return;
    // The device rectangle starts at yTop: with a surface 100 high and origin 0, yBottom = 10 and
    // yTop = 30 give row 70 and height 20.
    cairo_rectangle(cr_.get(), DeviceX(rcl.xLeft), DeviceY(rcl.yTop), rcl.xRight - rcl.xLeft,
                    rcl.yTop - rcl.yBottom);
}

}  // namespace platform::gpi
