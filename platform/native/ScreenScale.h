// The device scale of native mode: how many root pixels one logical pixel of ours covers. The screen's
// dots per inch are `Xft.dpi` of the root window's resource database (RESOURCE_MANAGER), else the chosen
// monitor's pixels over its physical size; 144 dpi and more scale by the nearest whole factor of 96 dpi,
// less stays at 1. DRAVLEN_SCALE=1 or 2 in the environment overrides the choice.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "platform/native.h"

namespace platform::native {

struct ScreenScale {
    int factor = 1;
    double dotsPerInch = 96;  // what fonts are made for: the screen's, when it gave the factor
};

int ScaleForDotsPerInch(double dotsPerInch);
// The factor DRAVLEN_SCALE names ("1" or "2"); none for anything else.
std::optional<int> ScaleOverride(const char* value);
// Xft.dpi of a resource database's text; none when it holds no such positive number.
std::optional<double> ResourceDotsPerInch(const char* resources);

// The scale for `monitor` of `display`, with the environment's override.
ScreenScale ChooseScreenScale(Display* display, const Monitor& monitor);

}  // namespace platform::native
