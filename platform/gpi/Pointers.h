// The table of pointer handles.
#pragma once

#include <memory>

#include "gpi/PointerImage.h"

namespace platform::gpi {

HPOINTER AddPointer(std::shared_ptr<PointerImage> pointer);

// The pointer of `hptr`, or null with PMERR_INVALID_HPTR in the error information.
std::shared_ptr<PointerImage> FindPointer(HPOINTER hptr);

void RemovePointer(HPOINTER hptr);

// A pointer from two pictures of any size (`mini` may be null: the big one scaled down serves); 0 when the
// pictures cannot be scaled.
HPOINTER CreatePointer(cairo_surface_t* image, cairo_surface_t* mini, POINTL hotspot, bool isPointer);

}  // namespace platform::gpi
