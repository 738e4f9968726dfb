// The chosen monitor and its changes: the platform's screen is that monitor's rectangle (the primary
// monitor's while the chosen one is absent). RandR's change events only mark the monitors as changed; the
// X thread reads them again once per pass (Update).
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "native/ScreenArea.h"
#include "platform/native.h"

namespace platform::native {

class MonitorWatch {
  public:
    // Reads the monitors and makes the chosen one the platform's screen.
    MonitorWatch(Display* display, std::string choice);

    // Asks for RandR's change events on the root window (from the connection that reads events).
    void Select();
    // Notes a RandR change; false for any other event.
    bool Handle(XEvent& event);
    // Reads the monitors again if a change was noted; true when the platform's screen moved.
    bool Update();

    const std::vector<Monitor>& Monitors() const { return monitors_; }
    const std::string& MonitorName() const { return name_; }

  private:
    bool Choose();

    Display* display_;
    std::string choice_;
    int randrEventBase_ = -1;
    bool changed_ = false;
    std::vector<Monitor> monitors_;
    std::string name_;
    RootRectangle area_;
};

}  // namespace platform::native
