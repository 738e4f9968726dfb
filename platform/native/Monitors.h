// The monitors of an X screen: RandR 1.5's monitors first, then the Xinerama heads that RandR does not
// list (a server with Xinerama and fewer RandR monitors), and the whole screen when neither answers.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/native.h"

namespace platform::native {

std::vector<Monitor> ReadMonitors(Display* display);

// The monitor that `choice` names ("primary", a monitor's name, or its index in `monitors`); the primary
// monitor (else the first) when none is named so. Null only for an empty list.
const Monitor* ChooseMonitor(const std::vector<Monitor>& monitors, std::string_view choice);

}  // namespace platform::native
