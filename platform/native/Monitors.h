// The monitors of an X screen: RandR 1.5's monitors first, then the Xinerama heads that RandR does not
// list (a server with Xinerama and fewer RandR monitors), and the whole screen when neither answers.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "platform/native.h"

namespace platform::native {

std::vector<Monitor> ReadMonitors(Display* display);

}  // namespace platform::native
