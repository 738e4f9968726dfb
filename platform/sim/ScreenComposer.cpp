#include "sim/ScreenComposer.h"

#include <algorithm>
#include <vector>

#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/win.h"

namespace platform::sim {
namespace {

struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;

// Top-level windows from the bottom of the z-order to the top.
std::vector<HWND> TopLevelBottomUp() {
    std::vector<HWND> windows;
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    for (HWND hwnd; (hwnd = WinGetNextWindow(henum)) != NULLHANDLE;) windows.push_back(hwnd);
    WinEndEnumWindows(henum);
    std::reverse(windows.begin(), windows.end());
    return windows;
}

HWND TopLevelOf(HWND hwnd) {
    for (HWND parent; (parent = WinQueryWindow(hwnd, QW_PARENT)) != NULLHANDLE && parent != HWND_DESKTOP &&
                      parent != HWND_OBJECT;)
        hwnd = parent;
    return hwnd;
}

void FillRgb(cairo_t* cr, LONG rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_paint(cr);
}

// Copies `source` with its lower-left corner at (x, y) of the target (y counted upwards, `height` high). A
// window is opaque: it replaces what lies beneath it.
void PaintAt(cairo_t* cr, cairo_surface_t* source, LONG x, LONG y, LONG height) {
    const LONG top = height - y - cairo_image_surface_get_height(source);
    cairo_set_source_surface(cr, source, x, top);
    cairo_rectangle(cr, x, top, cairo_image_surface_get_width(source),
                    cairo_image_surface_get_height(source));
    cairo_fill(cr);
}

void DrawPointer(cairo_t* cr, LONG height) {
    const HPOINTER hptr = WinQueryPointer(HWND_DESKTOP);
    POINTERINFO info{};
    cairo_surface_t* image = QueryPointerImage(hptr, false);
    if (image == nullptr || !WinQueryPointerInfo(hptr, &info)) return;
    POINTL at{0, 0};
    WinQueryPointerPos(HWND_DESKTOP, &at);
    const LONG top = height - (at.y - info.yHotspot) - cairo_image_surface_get_height(image);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, image, at.x - info.xHotspot, top);
    cairo_paint(cr);
}

}  // namespace

SurfaceHandle ScreenComposer::Compose(bool withPointer) {
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    SurfaceHandle screen(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cx, cy));
    ContextHandle cr(cairo_create(screen.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    FillRgb(cr.get(), WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0));
    for (HWND hwnd : TopLevelBottomUp()) {
        SWP swp;
        if (!WinIsWindowVisible(hwnd) || !WinQueryWindowPos(hwnd, &swp) || (swp.fl & SWP_MINIMIZE)) continue;
        SurfaceHandle surface(QueryWindowSurface(hwnd));
        if (surface) PaintAt(cr.get(), surface.get(), swp.x, swp.y, cy);
    }
    if (withPointer) DrawPointer(cr.get(), cy);
    cairo_surface_flush(screen.get());
    return screen;
}

SurfaceHandle ScreenComposer::WindowImage(HWND hwnd) {
    RECTL rect;
    if (!WinQueryWindowRect(hwnd, &rect)) return nullptr;
    const HWND top = TopLevelOf(hwnd);
    SurfaceHandle topSurface(QueryWindowSurface(top));
    POINTL origin{0, 0};
    if (!topSurface || !WinMapWindowPoints(hwnd, top, &origin, 1)) return nullptr;
    SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.xRight, rect.yTop));
    ContextHandle cr(cairo_create(image.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    PaintAt(cr.get(), topSurface.get(), -origin.x, -origin.y, rect.yTop);
    cairo_surface_flush(image.get());
    return image;
}

}  // namespace platform::sim
