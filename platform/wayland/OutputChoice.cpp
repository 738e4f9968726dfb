#include "wayland/OutputChoice.h"

#include <utility>
#include <vector>

#include "platform/win.h"
#include "platform/win_system.h"
#include "wayland/Outputs.h"

namespace platform::wayland {

OutputChoice::OutputChoice(Globals& globals, std::string choice)
    : globals_(globals), choice_(std::move(choice)) {}

bool OutputChoice::Update() {
    const std::vector<native::Monitor> monitors = MonitorsOf(globals_);
    const native::Monitor* chosen = native::ChooseMonitor(monitors, choice_);
    // No output at all, or one not yet described: the bar stays where it was until it is.
    if (chosen == nullptr || chosen->width <= 0 || chosen->height <= 0) return false;
    const Output& output = *globals_.outputs[static_cast<std::size_t>(chosen - monitors.data())];
    outputChanged_ = output.name != chosen_;
    const bool moved = outputChanged_ || chosen->width != width_ || chosen->height != height_;
    chosen_ = output.name, width_ = chosen->width, height_ = chosen->height;
    monitorName_ = chosen->name;
    globals_.barOutput = output.output;
    if (moved) {
        WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, width_);
        WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, height_);
    }
    return moved;
}

}  // namespace platform::wayland
