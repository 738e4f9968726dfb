// An X server started for one test on a display number it chooses itself (-displayfd), ended with the
// test: Xvfb, or Xephyr nested on an Xvfb of its own where a test needs what Xvfb cannot do (several
// Xinerama heads). Started() is false when the server is missing or does not come up; tests then skip.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The test's server: Xvfb with one screen of `xvfbScreen` ("WxHxDEPTH"), and when `xephyrArguments` is
// not empty, Xephyr run on it with those arguments (say "+xinerama", "-screen", "1024x768+0+0", ...); the
// test's display is then Xephyr's.
struct ServerLayout {
    std::string xvfbScreen = "1280x1024x24";
    std::vector<std::string> xephyrArguments;
};

class XvfbServer {
  public:
    explicit XvfbServer(const ServerLayout& layout = {});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Started() const { return !display_.empty(); }
    // ":N"
    const std::string& Display() const { return display_; }
    // Ends the server now, as a display going away would.
    void Kill();

  private:
    pid_t pid_ = 0;
    pid_t nestedPid_ = 0;  // Xephyr, when the layout asks for it
    std::string display_;
};
