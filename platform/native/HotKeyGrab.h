// The keyboard while a real program has the focus. The configured hot keys are grabbed on the root window,
// so the program never sees them: pressing one (with its shift keys) delivers it to us, and we then hold the
// keyboard until the shift keys are released, so that the whole cycle, its steps and the release that ends
// it, reaches the input stream and the system input hook. Every other key typed into a real program comes
// as a raw event and is fed too (the program gets it as well): the hook sees all the keys, a hot key changed
// in the settings included, as it would on a desktop of our own.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <functional>

#include "platform/types.h"

namespace platform::native {

class HotKeyGrab {
  public:
    // `isOurs` tells whether keys typed with X window `focus` focused come to one of our own windows as its
    // own events: `focus` is ours, or one of ours holds the keyboard.
    HotKeyGrab(Display* display, std::function<bool(Window focus)> isOurs);
    HotKeyGrab(const HotKeyGrab&) = delete;
    HotKeyGrab& operator=(const HotKeyGrab&) = delete;

    // Grabs the keys with scan codes `scans` held with the KC_SHIFT/KC_CTRL/KC_ALT flags `shiftFlags`,
    // giving up the keys grabbed before. No flags, or a scan code of 0, grabs nothing for that key.
    void Grab(ULONG shiftFlags, const std::array<UCHAR, 2>& scans);
    // Feeds a key event of the grab to the input stream; false for any other event.
    bool Handle(XEvent& event);
    // A key pressed or released anywhere: fed when a real program has the keyboard and no grab brings it.
    void RawKey(unsigned int keycode, bool down);

  private:
    void Ungrab();
    void BeginHolding(const XKeyEvent& press);
    void FeedHeldModifiers(const XKeyEvent& press);
    void Feed(XKeyEvent key);
    bool Grabbed(unsigned int keycode, unsigned int state) const;
    bool FocusIsOurs() const;
    unsigned int ModifierOf(unsigned int keycode) const;

    Display* display_;
    Window root_;
    std::function<bool(Window)> isOurs_;
    unsigned int modifiers_ = 0;  // the X modifier mask of the configured shift flags
    std::array<unsigned int, 2> keycodes_{};
    bool holding_ = false;             // the keyboard is ours until the shift keys are released
    unsigned int rawModifiers_ = 0;    // the shift keys held, as the raw events tell
    unsigned int grabbedKeycode_ = 0;  // a hot key down whose events the grab delivers
};

}  // namespace platform::native
