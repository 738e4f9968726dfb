// What the rest of the platform (composition, presenters, controls, test drivers) needs from drawing beyond
// the original API: presentation spaces over cairo surfaces, font selection by presentation-parameter
// string, pointer images, window surfaces and PNG output.
#pragma once

#include <cairo.h>

#include <string_view>

#include "platform/types.h"

namespace platform {

// Window surfaces and icons drawn at `factor` device pixels per logical pixel (on a high-DPI screen in
// native mode), fonts at the screen's `screenDotsPerInch` (at factor 1 everything stays at 96 dpi). Set
// once, before the first window draws; every coordinate stays in logical pixels.
void SetDeviceScale(int factor, double screenDotsPerInch);
int QueryDeviceScale();

// A presentation space drawing into `surface` (an image surface, which the caller keeps alive longer);
// its origin is the surface's lower-left corner. Font "8.Helv", default colour table.
HPS CreateSurfacePS(cairo_surface_t* surface);
BOOL DestroySurfacePS(HPS hps);

// Selects the font named by a presentation-parameter string ("8.Helv", "24.Tms Rmn Bold Italic").
BOOL SetPSFont(HPS hps, std::string_view fontNameSize);

// Writes `surface` to a PNG file.
bool WriteSurfacePng(cairo_surface_t* surface, const char* path);

// The ARGB image of a pointer (32 x 32, or 16 x 16 with `mini`, times QueryDeviceScale()), e.g. for a
// presenter drawing the mouse pointer; null for a handle that is not a pointer. The image lives as long as
// the pointer.
cairo_surface_t* QueryPointerImage(HPOINTER hptr, bool mini);
// A pointer made from an ARGB image (scaled to 32 x 32 and 16 x 16), with its hot spot counted from the
// lower-left corner of the 32 x 32 image; the caller destroys it with WinDestroyPointer. 0 when the image
// cannot be scaled.
HPOINTER CreatePointerFromImage(cairo_surface_t* image, POINTL hotspot);

// The surface of a top-level window (a child of the desktop, or the desktop itself) at the window's current
// size, holding what the window and its descendants drew: a new reference that the caller releases with
// cairo_surface_destroy; null for a window that is not top-level. Composition reads these: they are
// QueryDeviceScale() times the window's size, with that cairo device scale.
cairo_surface_t* QueryWindowSurface(HWND hwnd);

}  // namespace platform
