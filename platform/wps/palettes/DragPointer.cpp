/*
 * Builds the drag pointer by drawing a caller's badge and then a fixed arrow into a transparent
 * picture, which is turned into a pointer. The arrow comes last so that it stays on top.
 */
#include "wps/palettes/DragPointer.h"

#include <memory>

#include "platform/gpi_surface.h"

namespace platform::wps {
namespace {

constexpr int kPictureSize = 32;
// The arrow's tip is the picture's upper-left pixel; the hot spot counts from the lower-left corner.
constexpr POINTL kHotspot{0, kPictureSize - 1};

void DrawArrow(cairo_t* cr) {
    // cairo_restore does not bring back the path, so anything the badge left there is dropped
    // before the arrow is traced.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.5, 13);
    cairo_line_to(cr, 4, 9.5);
    cairo_line_to(cr, 9, 9);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

HPOINTER MakeDragPointer(const std::function<void(cairo_t*)>& drawBadge) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureSize, kPictureSize), cairo_surface_destroy);
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return NULLHANDLE;
    cairo_t* cr = cairo_create(picture.get());
    // Keeps colours, clips or transforms set by the badge from affecting the arrow.
    cairo_save(cr);
    drawBadge(cr);
    cairo_restore(cr);
    DrawArrow(cr);
    cairo_destroy(cr);
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(picture.get());
    return CreatePointerFromImage(picture.get(), kHotspot);
}

}  // namespace platform::wps
