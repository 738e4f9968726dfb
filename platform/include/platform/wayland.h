// Native mode on a Wayland compositor of the wlroots family: the compositor is the desktop. Its other
// clients' toplevels (foreign-toplevel management) become proxy frames with switch entries, as the X
// side's clients do, and our own top-level windows become layer-shell surfaces. Start the platform and
// the Window List first.
#pragma once

#include <memory>
#include <string>

#include "platform/native.h"

namespace platform::wayland {

// Connects to the compositor named by WAYLAND_DISPLAY. Null, with the reason in `whyNot`, when it cannot
// be reached or lacks a protocol the bar needs (the reason names the missing ones).
std::unique_ptr<native::NativeDesktop> OpenDesktop(std::string& whyNot);

}  // namespace platform::wayland
