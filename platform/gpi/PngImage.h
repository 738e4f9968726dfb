// PNG images read into ARGB surfaces.
#pragma once

#include <span>

#include "gpi/CairoHandles.h"
#include "platform/types.h"

namespace platform::gpi {

// The image of PNG bytes, or null when they are not a readable PNG image.
SurfacePtr DecodePng(std::span<const BYTE> bytes);

// The image of a PNG file, or null.
SurfacePtr ReadPngFile(const char* path);

}  // namespace platform::gpi
