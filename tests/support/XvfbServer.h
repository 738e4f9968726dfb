// An Xvfb server started for one test on a display number it chooses itself (-displayfd), ended with the
// test. Started() is false when Xvfb is missing or does not come up; tests then skip.
#pragma once

#include <sys/types.h>

#include <string>

class XvfbServer {
  public:
    XvfbServer();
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
    std::string display_;
};
