// A presentation space: a cairo context on a surface, with an origin, a clip, a colour mode and a font.
//
// The space's coordinates have their origin at its lower-left corner and y grows upwards; cairo's device
// space has its origin at the surface's upper-left corner and y grows downwards. With the space's lower-left
// corner at (ox, oy) of the surface counted from the surface's lower-left corner, and the surface h pixels
// high, the point (x, y) of the space is the device point (ox + x, h - oy - y). The rectangle [l, r) x
// [b, t) of the space covers the device pixels [ox + l, ox + r) x [h - oy - t, h - oy - b). Every drawing
// operation converts with DeviceX/DeviceY and keeps cairo's own matrix the identity, so that text is never
// mirrored. These are logical pixels: on a surface with a cairo device scale (a window's on a high-DPI
// screen), h is its logical height and cairo maps each logical pixel onto scale x scale of its own.
#pragma once

#include <memory>
#include <span>

#include "gpi/CairoHandles.h"
#include "gpi/ColorTable.h"
#include "gpi/Font.h"

namespace platform::gpi {

class PresentationSpace {
  public:
    enum class Kind { Surface, Window, Paint };

    PresentationSpace(cairo_surface_t* surface, POINTL origin, SIZEL size, Kind kind, HWND hwnd);

    Kind GetKind() const { return kind_; }
    HWND Window() const { return hwnd_; }
    SIZEL Size() const { return size_; }
    cairo_t* Cairo() const { return cr_.get(); }
    ColorTable& Colors() { return colors_; }

    // The selected font; the default font until another is selected (null only when no font loads).
    const Font* CurrentFont();
    void SelectFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }

    // Clips drawing to the space's rectangle and, when `rects` is not empty, to their union.
    void ClipTo(std::span<const RECTL> rects);

    // A window's own space (from WinGetPS) paints between WinBeginPaint and WinEndPaint.
    bool IsPainting() const { return painting_; }
    void SetPainting(bool painting) { painting_ = painting; }

    double DeviceX(LONG x) const { return origin_.x + x; }
    double DeviceY(LONG y) const { return surfaceHeight_ - (origin_.y + y); }
    // Appends the device rectangle of a space rectangle to the current path.
    void AppendRect(const RECTL& rcl) const;

  private:
    ContextPtr cr_;
    POINTL origin_;
    SIZEL size_;
    int surfaceHeight_;
    Kind kind_;
    HWND hwnd_;
    bool painting_ = false;
    ColorTable colors_;
    std::shared_ptr<const Font> font_;
};

}  // namespace platform::gpi
