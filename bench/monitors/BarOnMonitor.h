// One dravlen run on a display of the benchmark's own, with its own folders, and what the benchmark's
// connection sees of it: the pointer moved with XTest, RandR monitors made, the shown bar found.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ChildProcess.h"

using Clock = std::chrono::steady_clock;

struct Panel {
    int x = 0, y = 0, width = 0, height = 0;
};

// The shown override-redirect window thicker than the indicator line that covers (x, y).
std::optional<Panel> PanelAt(Display* display, int x, int y);
// The first output's mode, set by xrandr (RandR tells its clients); false when xrandr failed.
bool SetMode(const std::string& displayName, const char* mode);

class BarOnMonitor {
  public:
    // Starts dravlen on `displayName` with `--monitor=monitor`; Started() false when it did not start.
    BarOnMonitor(const std::string& displayName, const std::string& monitor,
                 const std::filesystem::path& folder);
    ~BarOnMonitor();
    bool Started() const { return started_; }

  private:
    std::unique_ptr<ChildProcess> process_;
    bool started_ = false;
};
