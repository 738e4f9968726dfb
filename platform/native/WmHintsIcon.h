// A client's icon from the pixmap of its WM_HINTS, as older X programs give it: a pixmap of any depth (a
// bitmap's ones are black on white; a deeper one is read through a visual of its depth, or through the
// default colour map's colours) with, when it has one, the mask of its opaque pixels.
#pragma once

#include <X11/Xlib.h>

#include "platform/types.h"

namespace platform::native {

// A new icon (the caller owns it), or 0 when the client has no icon pixmap that can be read.
HPOINTER IconFromWmHints(Display* display, Window window);

}  // namespace platform::native
