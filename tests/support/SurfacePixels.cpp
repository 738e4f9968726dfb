#include "SurfacePixels.h"

#include <cstdint>

namespace testsupport {

LONG SurfacePixel(cairo_surface_t* surface, LONG x, LONG y) {
    cairo_surface_flush(surface);
    const int row = cairo_image_surface_get_height(surface) - 1 - static_cast<int>(y);
    const unsigned char* data =
        cairo_image_surface_get_data(surface) + row * cairo_image_surface_get_stride(surface);
    return static_cast<LONG>(reinterpret_cast<const std::uint32_t*>(data)[x] & 0xFFFFFF);
}

LONG WindowPixel(HWND topLevel, LONG x, LONG y) {
    cairo_surface_t* surface = platform::QueryWindowSurface(topLevel);
    if (surface == nullptr) return -1;
    const LONG pixel = SurfacePixel(surface, x, y);
    cairo_surface_destroy(surface);
    return pixel;
}

}  // namespace testsupport
