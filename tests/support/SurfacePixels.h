// Reading back what was drawn: one pixel of an image surface or of a top-level window's surface.
#pragma once

#include "platform/gpi_surface.h"
#include "platform/types.h"

namespace testsupport {

// The colour 0xRRGGBB of the pixel at (x, y) of an image surface, y counted upwards from its bottom row.
LONG SurfacePixel(cairo_surface_t* surface, LONG x, LONG y);
// The same for the surface of a top-level window: what it and its descendants drew.
LONG WindowPixel(HWND topLevel, LONG x, LONG y);

}  // namespace testsupport
