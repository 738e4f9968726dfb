// Drawing's one link to the window manager: the registered WindowPaintSource, and error information.
#pragma once

#include "platform/gpi_surface.h"

namespace platform::gpi {

// The registered source, or null while no window manager has registered one.
WindowPaintSource* PaintSource();

// Records `error` in the calling thread's error information (through the source when there is one).
void SetError(ERRORID error);

// RGB value of a system colour index; false without a source or for an unknown index.
bool QuerySysColor(LONG index, LONG& rgb);

// System border widths; 1 x 1 without a source.
SIZEL BorderSize();

}  // namespace platform::gpi
