// The pixels of an icon's images, for checking which picture an icon was made from.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "gpi/Pointers.h"

// The premultiplied ARGB pixel at (x, y) from the top left of the icon's 32 x 32 image (or its 16 x 16 one;
// twice as large each way at device scale 2).
inline std::uint32_t IconPixel(HPOINTER icon, bool mini, int x, int y) {
    cairo_surface_t* image = platform::gpi::FindPointer(icon)->Image(mini);
    cairo_surface_flush(image);
    const unsigned char* row =
        cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}
