// Native mode on a Wayland compositor of the wlroots family: the compositor is the desktop. Its other
// clients' toplevels (foreign-toplevel management) become proxy frames with switch entries, as the X
// side's clients do, and our own top-level windows become layer-shell surfaces. Start the platform and
// the Window List first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/native.h"

namespace platform::wayland {

class Desktop : public native::NativeDesktop {
  public:
    // Types the forward (or backward) hot key given to GrabHotKeys and holds the keyboard until its shift
    // keys are released: what the compositor's binding of `dravlen --cycle-forward` asks. Any thread.
    virtual void PressHotKey(bool forward) = 0;
};

// Where the bar goes and which toplevels it lists.
struct DesktopChoice {
    // The bar's output: "primary" (the first output the compositor lists), an output's name, or its
    // number in ListOutputs; the first output while the one named is absent.
    std::string monitor = "primary";
    // Only the toplevels on the bar's output (and those on no output) get buttons.
    bool onlyTasksOnTheBarsOutput = false;
};

// Connects to the compositor named by WAYLAND_DISPLAY. Null, with the reason in `whyNot`, when it cannot
// be reached or lacks a protocol the bar needs (the reason names the missing ones). The platform's screen
// is the chosen output (its logical size); WhenScreenMoves hears when that output changes its size, goes
// (the bar goes to the first output) or comes back.
std::unique_ptr<Desktop> OpenDesktop(std::string& whyNot, const DesktopChoice& choice = {});
// The compositor's outputs in its order, numbered as DesktopChoice::monitor counts them, the first one
// primary; empty, with the reason in `whyNot`, when the compositor cannot be reached.
std::vector<native::Monitor> ListOutputs(std::string& whyNot);
// Whether a desktop of this process is connected.
bool AnyOpen();

}  // namespace platform::wayland
