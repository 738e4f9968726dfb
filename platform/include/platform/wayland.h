// Native mode on a Wayland compositor of the wlroots family: the compositor is the desktop. Its other
// clients' toplevels (foreign-toplevel management) become proxy frames with switch entries, as the X
// side's clients do, and our own top-level windows become layer-shell surfaces. Start the platform and
// the Window List first.
#pragma once

#include <memory>
#include <string>

#include "platform/native.h"

namespace platform::wayland {

class Desktop : public native::NativeDesktop {
  public:
    // Types the forward (or backward) hot key given to GrabHotKeys and holds the keyboard until its shift
    // keys are released: what the compositor's binding of `dravlen --cycle-forward` asks. Any thread.
    virtual void PressHotKey(bool forward) = 0;
};

// Connects to the compositor named by WAYLAND_DISPLAY. Null, with the reason in `whyNot`, when it cannot
// be reached or lacks a protocol the bar needs (the reason names the missing ones).
std::unique_ptr<Desktop> OpenDesktop(std::string& whyNot);
// Whether a desktop of this process is connected.
bool AnyOpen();

}  // namespace platform::wayland
