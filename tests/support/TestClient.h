// A real X client for the tests: a top-level window on a connection of its own, with the properties a test
// gives it, mapped at once. It takes WM_DELETE_WINDOW and records whether it was asked to close.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

class TestClient {
  public:
    // `className` (when given) is the class of its WM_CLASS.
    TestClient(const std::string& display, const char* title, const char* className = nullptr);
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    Window Id() const { return window_; }
    void SetTitle(const std::string& title);
    void SetIcon(const std::vector<unsigned long>& items);
    void Destroy();
    // Whether a WM_DELETE_WINDOW has arrived (reads what is queued).
    bool AskedToClose();
    // The client's WM_STATE is IconicState.
    bool Iconic();

  private:
    Display* display_;
    Window window_ = 0;
    bool askedToClose_ = false;
};
