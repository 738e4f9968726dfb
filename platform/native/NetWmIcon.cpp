#include "native/NetWmIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gpi/DeviceScale.h"
#include "gpi/PointerImage.h"
#include "gpi/Pointers.h"

namespace platform::native {
namespace {

// Larger images are refused: a client could declare anything.
constexpr unsigned long kLargestSide = 1024;

// Borrows its pixels: one item per pixel, rows from the top, with the colour in the low 32 bits.
struct Image {
    unsigned long width;
    unsigned long height;
    const unsigned long* pixels;
};

std::vector<Image> ImagesOf(std::span<const unsigned long> items) {
    std::vector<Image> images;
    std::size_t at = 0;
    while (items.size() - at >= 2) {
        const unsigned long width = items[at], height = items[at + 1];
        if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) break;
        // The side limit keeps the product from overflowing, and this check keeps `at` within the
        // list. With 1500 items, a 32 x 32 image uses 1026 and leaves 474; a 48 x 48 one after it
        // needs 2304 pixels, so the list ends there.
        if (width * height > items.size() - at - 2) break;
        images.push_back(Image{width, height, items.data() + at + 2});
        at += 2 + width * height;
    }
    return images;
}

unsigned long Side(const Image& image) {
    return std::max(image.width, image.height);
}

unsigned long Distance(const Image& image, unsigned long side) {
    return Side(image) > side ? Side(image) - side : side - Side(image);
}

// The image whose side is nearest `side` (of two as near, the larger: shrinking keeps more detail than
// enlarging); null when there is none.
const Image* Choose(const std::vector<Image>& images, unsigned long side) {
    const Image* best = nullptr;
    for (const Image& image : images) {
        if (!best || Distance(image, side) < Distance(*best, side) ||
            (Distance(image, side) == Distance(*best, side) && Side(image) > Side(*best))) {
            best = &image;
        }
    }
    return best;
}

std::uint32_t Premultiplied(unsigned long argb) {
    const std::uint32_t alpha = (argb >> 24) & 0xFF;
    // Adding 127 rounds to the nearest value: channel 3 at alpha 128 gives 511 / 255 = 2, where
    // plain division would give 1.
    const auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
    return (alpha << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) |
           channel(argb & 0xFF);
}

gpi::SurfacePtr SurfaceOf(const Image& image) {
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    gpi::SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may exceed the row's pixels, so the row is found before the
        // cast.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) row[x] = Premultiplied(image.pixels[y * image.width + x]);
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

HPOINTER IconFromNetWmIcon(std::span<const unsigned long> items) {
    const std::vector<Image> images = ImagesOf(items);
    const int scale = gpi::DeviceScale();
    const Image* big = Choose(images, gpi::kIconSize * scale);
    const Image* mini = Choose(images, gpi::kMiniIconSize * scale);
    if (big == nullptr) return NULLHANDLE;
    const gpi::SurfacePtr bigSurface = SurfaceOf(*big);
    const gpi::SurfacePtr miniSurface = SurfaceOf(*mini);
    if (!bigSurface || !miniSurface) return NULLHANDLE;
    return gpi::CreatePointer(bigSurface.get(), miniSurface.get(), POINTL{0, 0}, false);
}

}  // namespace platform::native
