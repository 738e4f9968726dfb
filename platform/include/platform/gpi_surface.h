// What the rest of the platform (window manager, composition, presenters, test drivers) needs from
// drawing beyond the original API: presentation spaces over cairo surfaces, font selection by
// presentation-parameter string, pointer images, PNG output, and the seam through which the window
// manager gives windows their surfaces.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

// A presentation space drawing into `surface` (an image surface, which the caller keeps alive longer);
// its origin is the surface's lower-left corner. Font "8.Helv", default colour table.
HPS CreateSurfacePS(cairo_surface_t* surface);
BOOL DestroySurfacePS(HPS hps);

// Selects the font named by a presentation-parameter string ("8.Helv", "24.Tms Rmn Bold Italic").
BOOL SetPSFont(HPS hps, std::string_view fontNameSize);

// Writes `surface` to a PNG file.
bool WriteSurfacePng(cairo_surface_t* surface, const char* path);

// The ARGB image of a pointer (32 x 32, or 16 x 16 with `mini`), e.g. for a presenter drawing the mouse
// pointer; null for a handle that is not a pointer. The image lives as long as the pointer.
cairo_surface_t* QueryPointerImage(HPOINTER hptr, bool mini);

// Where a window draws: the surface of its top-level window, that surface's rectangle and the window's
// rectangle, both in screen coordinates (origin lower-left, y upwards).
struct WindowDrawingTarget {
    cairo_surface_t* surface = nullptr;
    RECTL rclSurface{};
    RECTL rclWindow{};
};

// What the window manager provides to drawing. Until it registers itself, WinGetPS and WinBeginPaint
// fail with PMERR_INVALID_HWND and system colours are unknown.
class WindowPaintSource {
public:
    virtual ~WindowPaintSource() = default;
    virtual bool QueryDrawingTarget(HWND hwnd, WindowDrawingTarget& target) = 0;
    // The window's update region in window coordinates, which becomes valid by this call.
    virtual std::vector<RECTL> TakeUpdateRegion(HWND hwnd) = 0;
    // The window's font presentation parameter (own or inherited), empty for the default font.
    virtual std::string_view QueryFontNameSize(HWND hwnd) = 0;
    // RGB value of a system colour index (SYSCLR_*).
    virtual bool QuerySysColor(LONG index, LONG& rgb) = 0;
    // The system border widths (SV_CXBORDER, SV_CYBORDER).
    virtual SIZEL QueryBorderSize() = 0;
    // Records an error in the calling thread's error information.
    virtual void SetErrorInfo(ERRORID error) = 0;
};

// Registers the window manager's source (null to unregister). The source outlives its registration.
void SetWindowPaintSource(WindowPaintSource* source);

// The last error that drawing recorded on this thread while no source was registered (0 if none), and
// clears it.
ERRORID TakeDrawingError();

}  // namespace platform
