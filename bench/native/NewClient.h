// A real X client made ready in advance (connection open, window created and titled) so that mapping it
// is one request: the start of the "new client" timing.
#pragma once

#include <X11/Xlib.h>

#include <string>

class NewClient {
  public:
    NewClient(const std::string& displayName, const std::string& title);
    ~NewClient();
    NewClient(const NewClient&) = delete;
    NewClient& operator=(const NewClient&) = delete;

    bool Ready() const { return window_ != None; }
    void Map();

  private:
    Display* display_;
    Window window_ = None;
};
