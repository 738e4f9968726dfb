// The output the bar is on: the one the choice names ("primary": the first the compositor lists, an
// output's name, or its number in that list), the first one while it is absent. The platform's screen is
// that output's logical size, and our layer surfaces are made on it.
#pragma once

#include <cstdint>
#include <string>

#include "wayland/Globals.h"

namespace platform::wayland {

class OutputChoice {
  public:
    OutputChoice(Globals& globals, std::string choice);

    // Chooses again from the outputs as they are now; true when the bar's output became another one or
    // changed its size.
    bool Update();
    // The registry's name of the bar's output; 0 while there is none.
    std::uint32_t Chosen() const { return chosen_; }
    // Whether Update's last change was to another output (not only to another size).
    bool OutputChanged() const { return outputChanged_; }
    const std::string& MonitorName() const { return monitorName_; }

  private:
    Globals& globals_;
    std::string choice_;
    std::uint32_t chosen_ = 0;
    int width_ = 0, height_ = 0;
    bool outputChanged_ = false;
    std::string monitorName_;
};

}  // namespace platform::wayland
