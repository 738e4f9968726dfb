// The screen as a person would see it: the desktop background in its system colour, then every visible
// top-level window's surface at its place, from the bottom of the z-order to the top. Hidden and minimized
// windows are not drawn; children are already in their top-level window's surface.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/types.h"

namespace platform::sim {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

class ScreenComposer {
  public:
    // A new image of the whole screen (SV_CXSCREEN x SV_CYSCREEN); with `withPointer`, the pointer shown
    // (WinQueryPointer) lies on top, its hot spot at the pointer position.
    static SurfaceHandle Compose(bool withPointer = false);
    // What one window shows: its own part of its top-level window's surface; null for no window.
    static SurfaceHandle WindowImage(HWND hwnd);
};

}  // namespace platform::sim
