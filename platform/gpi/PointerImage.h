// A pointer or icon: ARGB images of 32 x 32 and 16 x 16 logical pixels, a hot spot, and the handles of the
// four bitmaps that describe its planes. At a device scale above 1 the images hold scale x their logical
// size in pixels (marked with that cairo device scale), so that they draw sharp into a scaled surface.
//
// The bitmaps carry no pixels of their own: they describe the images the way callers inspect pointers
// (mask planes twice the image height at one bit per pixel, colour planes at 32 bits per pixel) and stop
// being valid when the pointer is destroyed.
#pragma once

#include <memory>

#include "gpi/CairoHandles.h"
#include "platform/gpi_pointers.h"

namespace platform::gpi {

inline constexpr int kIconSize = 32;
inline constexpr int kMiniIconSize = 16;

class PointerImage {
  public:
    // `image` and `mini` must be ARGB surfaces of 32 x 32 and 16 x 16 times a whole scale; the hot spot
    // counts from the lower-left corner of the 32 x 32 image.
    PointerImage(SurfacePtr image, SurfacePtr mini, POINTL hotspot, bool isPointer);
    ~PointerImage();
    PointerImage(const PointerImage&) = delete;
    PointerImage& operator=(const PointerImage&) = delete;

    // A new pointer with the same pictures and bitmaps of its own.
    std::shared_ptr<PointerImage> Copy() const;

    cairo_surface_t* Image(bool mini) const { return mini ? mini_.get() : image_.get(); }
    POINTERINFO Info() const;

    // System pointers are shared and never destroyed.
    bool IsSystem() const { return isSystem_; }
    void MarkSystem() { isSystem_ = true; }

  private:
    SurfacePtr image_;
    SurfacePtr mini_;
    POINTL hotspot_;
    bool isPointer_;
    bool isSystem_ = false;
    HBITMAP hbmPointer_, hbmColor_, hbmMiniPointer_, hbmMiniColor_;
};

// Scales any ARGB surface to a size x size one; null if cairo fails.
SurfacePtr ScaledImage(cairo_surface_t* source, int size);

}  // namespace platform::gpi
