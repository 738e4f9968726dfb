// Every pointer move and key on the screen, wherever the pointer and the focus are, from XInput 2 raw
// events on the root: each move feeds the pointer's position (y upwards) to the input stream, so the system
// input hook sees the screen's edges and the pointer leaving the bar (the pointer crossing onto or off the
// bare root does the same, for a warp makes no raw motion); each key goes to the hot keys' watch, which feeds
// those typed while a real program has the keyboard. Without XInput 2 only input on our own windows reaches
// the input stream.
#pragma once

#include <X11/Xlib.h>

#include "native/HotKeyGrab.h"

namespace platform::native {

class RawInput {
  public:
    RawInput(Display* display, HotKeyGrab& keys);

    bool Available() const { return opcode_ != 0; }
    // Feeds a raw motion or key event; false for any other event.
    bool Handle(XEvent& event);

  private:
    void FeedPointer();

    Display* display_;
    HotKeyGrab& keys_;
    int opcode_ = 0;
};

}  // namespace platform::native
