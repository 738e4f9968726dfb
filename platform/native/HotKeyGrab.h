// The hot keys grabbed on the root window. A real program with the focus never sees them: pressing one
// (with its shift keys) delivers it to us, and we then hold the keyboard until the shift keys are released,
// so that the whole cycle, its steps and the release that ends it, reaches the input stream and the system
// input hook, wherever the focus was.
#pragma once

#include <X11/Xlib.h>

#include <array>

#include "platform/types.h"

namespace platform::native {

class HotKeyGrab {
  public:
    explicit HotKeyGrab(Display* display);
    HotKeyGrab(const HotKeyGrab&) = delete;
    HotKeyGrab& operator=(const HotKeyGrab&) = delete;

    // Grabs the keys with scan codes `scans` held with the KC_SHIFT/KC_CTRL/KC_ALT flags `shiftFlags`,
    // giving up the keys grabbed before. No flags, or a scan code of 0, grabs nothing for that key.
    void Grab(ULONG shiftFlags, const std::array<UCHAR, 2>& scans);
    // Feeds a key event of the grab to the input stream; false for any other event.
    bool Handle(XEvent& event);

  private:
    void Ungrab();
    void BeginHolding(const XKeyEvent& press);
    void FeedHeldModifiers(const XKeyEvent& press);
    void Feed(XKeyEvent key);
    unsigned int ModifierOf(unsigned int keycode) const;

    Display* display_;
    Window root_;
    unsigned int modifiers_ = 0;  // the X modifier mask of the configured shift flags
    std::array<unsigned int, 2> keycodes_{};
    bool holding_ = false;  // the keyboard is ours until the shift keys are released
};

}  // namespace platform::native
