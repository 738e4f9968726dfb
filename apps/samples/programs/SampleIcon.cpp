#include "SampleIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/gpi_surface.h"

namespace samples {
namespace {

struct PngReader {
    std::span<const unsigned char> rest;

    static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
        auto* self = static_cast<PngReader*>(closure);
        if (self->rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, self->rest.data(), length);
        self->rest = self->rest.subspan(length);
        return CAIRO_STATUS_SUCCESS;
    }
};

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

}  // namespace

HPOINTER CreateSampleIcon(std::span<const unsigned char> png) {
    PngReader reader{png};
    std::unique_ptr<cairo_surface_t, SurfaceRelease> image(
        cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return NULLHANDLE;
    return platform::CreatePointerFromImage(image.get(), POINTL{16, 16});
}

std::string SampleProgramPath(const char* file) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path root =
        error ? std::filesystem::path(".") : program.parent_path().parent_path();
    return (root / "share" / "dravlen" / "samples" / file).string();
}

}  // namespace samples
