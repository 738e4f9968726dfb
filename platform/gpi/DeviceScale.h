// The factor between the logical pixels every coordinate counts in and the device pixels of the window
// surfaces and icons (1 but on a high-DPI screen in native mode), and the resolution fonts are made for.
#pragma once

#include <cairo.h>

namespace platform::gpi {

int DeviceScale();
// Font pixels per logical inch: the screen's dots per inch over the device scale (96 at scale 1), so that
// a font's device pixel size is its points x the screen's dots per inch / 72.
double FontDotsPerLogicalInch();

// Marks `surface`, made `scale` times its logical size, as drawn at that scale.
void MarkDeviceScale(cairo_surface_t* surface, int scale);

}  // namespace platform::gpi
