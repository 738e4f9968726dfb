// Pictures that never change once made (icons' images), shared by content: many clients of the window
// manager carry the same icon (openbox gives each one without an icon the same one), and each proxy owns a
// handle of its own. Equal pixels then live once, however many handles show them.
#pragma once

#include "gpi/CairoHandles.h"

namespace platform::gpi {

// A reference to the living picture whose size, format and pixels equal `picture`'s, or `picture` itself
// (kept for the next caller) when there is none. The caller must not draw into the result.
SurfacePtr ShareEqualPicture(SurfacePtr picture);

}  // namespace platform::gpi
