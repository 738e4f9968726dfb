// Every pointer move on the screen, wherever the pointer is, from XInput 2 raw motion on the root: each
// move feeds the pointer's position (y upwards) to the input stream, so the system input hook sees the
// screen's edges and the pointer leaving the bar. Without XInput 2 only moves over our own windows reach it.
#pragma once

#include <X11/Xlib.h>

namespace platform::native {

class PointerWatch {
  public:
    explicit PointerWatch(Display* display);

    bool Available() const { return opcode_ != 0; }
    // Feeds a raw motion event; false for any other event.
    bool Handle(XEvent& event);

  private:
    Display* display_;
    int opcode_ = 0;
};

}  // namespace platform::native
