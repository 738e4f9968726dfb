#include "gpi/PointerImage.h"

#include <algorithm>

#include "gpi/Bitmaps.h"
#include "gpi/DeviceScale.h"

namespace platform::gpi {
namespace {

constexpr USHORT kMaskBits = 1;
constexpr USHORT kColorBits = 32;

// Two mask planes are stacked in one bitmap, so a 32-pixel image gets a mask of 32 x 64.
HBITMAP MaskBitmap(int size) {
    return AddBitmap({ULONG(size), ULONG(2 * size), 1, kMaskBits});
}
HBITMAP ColorBitmap(int size) {
    return AddBitmap({ULONG(size), ULONG(size), 1, kColorBits});
}

// The pictures never change once made, so copies share them.
SurfacePtr Share(cairo_surface_t* surface) {
    return SurfacePtr(cairo_surface_reference(surface));
}

// Pictures may be shared with other pointers (`SharedPictures.h`): one already marked is left untouched.
void MarkScaleOf(cairo_surface_t* picture, int logicalSize) {
    const int scale = std::max(1, cairo_image_surface_get_width(picture) / logicalSize);
    double x = 0, y = 0;
    cairo_surface_get_device_scale(picture, &x, &y);
    if (x != scale || y != scale) MarkDeviceScale(picture, scale);
}

}  // namespace

PointerImage::PointerImage(SurfacePtr image, SurfacePtr mini, POINTL hotspot, bool isPointer)
    : image_(std::move(image)),
      mini_(std::move(mini)),
      hotspot_(hotspot),
      isPointer_(isPointer),
      hbmPointer_(MaskBitmap(kIconSize)),
      hbmColor_(ColorBitmap(kIconSize)),
      hbmMiniPointer_(MaskBitmap(kMiniIconSize)),
      hbmMiniColor_(ColorBitmap(kMiniIconSize)) {
    MarkScaleOf(image_.get(), kIconSize);
    MarkScaleOf(mini_.get(), kMiniIconSize);
}

// The handles given out by Info() go with the object, so they must not be used after the last
// shared_ptr to it is gone.
PointerImage::~PointerImage() {
    for (HBITMAP hbm : {hbmPointer_, hbmColor_, hbmMiniPointer_, hbmMiniColor_}) RemoveBitmap(hbm);
}

// The constructor registers fresh bitmaps for the copy. The system mark is not carried over.
std::shared_ptr<PointerImage> PointerImage::Copy() const {
    return std::make_shared<PointerImage>(Share(image_.get()), Share(mini_.get()), hotspot_, isPointer_);
}

POINTERINFO PointerImage::Info() const {
    return POINTERINFO{isPointer_, hotspot_.x,      hotspot_.y,   hbmPointer_,
                       hbmColor_,  hbmMiniPointer_, hbmMiniColor_};
}

SurfacePtr ScaledImage(cairo_surface_t* source, int size) {
    SurfacePtr target = CreateArgbSurface(size, size);
    if (!target) return nullptr;
    int width = cairo_image_surface_get_width(source);
    int height = cairo_image_surface_get_height(source);
    if (width <= 0 || height <= 0) return nullptr;
    ContextPtr cr(cairo_create(target.get()));
    // Each axis scales separately, so the source is stretched to a square: 64 x 48 to size 32 uses
    // factors 0.5 and 0.667.
    cairo_scale(cr.get(), double(size) / width, double(size) / height);
    cairo_set_source_surface(cr.get(), source, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_surface_flush(target.get());
    return target;
}

}  // namespace platform::gpi
