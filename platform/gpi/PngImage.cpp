/*
 * Turns PNG data from memory or from a file into owned cairo surfaces, with null standing for
 * every failure. Memory input goes through a stream callback that eats a shrinking span.
 */
#include "gpi/PngImage.h"

#include <cstring>

namespace platform::gpi {
namespace {

struct ByteReader {
    std::span<const BYTE> rest;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    // A short read fails as a whole, without copying or advancing, because cairo expects exactly
    // `length` bytes.
    if (length > reader->rest.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->rest.data(), length);
    reader->rest = reader->rest.subspan(length);
    return CAIRO_STATUS_SUCCESS;
}

// cairo reports failure through an error surface, not a null pointer. Ownership is taken before
// the status check so that the error surface is released too.
SurfacePtr Checked(cairo_surface_t* surface) {
    SurfacePtr image(surface);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return image;
}

}  // namespace

SurfacePtr DecodePng(std::span<const BYTE> bytes) {
    if (bytes.empty()) return nullptr;
    ByteReader reader{bytes};
    return Checked(cairo_image_surface_create_from_png_stream(ReadBytes, &reader));
}

SurfacePtr ReadPngFile(const char* path) {
    return Checked(cairo_image_surface_create_from_png(path));
}

}  // namespace platform::gpi
