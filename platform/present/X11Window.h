// The X11 presenter: one X window of the screen's size that shows the composed screen at 1:1, redrawn tile
// by tile where it changed, composed only when the window system says it changed, and whose pointer and
// keyboard events feed the platform's input stream.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <cstdint>

#include "ScreenFrame.h"
#include "platform/present.h"

namespace platform::present {

class X11Window final : public X11Presenter {
  public:
    X11Window(Display* display, LONG cx, LONG cy);
    ~X11Window() override;
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    bool Created() const { return image_ != nullptr && wakeFd_ >= 0 && changesFd_ >= 0; }

    End Run() override;
    void Stop() override;
    unsigned long WindowId() const override { return window_; }
    bool Shown() const override { return shown_.load(); }
    std::uint64_t Composes() const override { return composes_.load(); }

  private:
    End Loop();
    void Refresh();
    void Put(const Tile& tile);
    // Handles every queued event; true when the window was closed.
    bool HandleEvents();
    bool WaitForEvents();

    Display* display_;
    LONG cx_;
    LONG cy_;
    Window window_ = 0;
    GC gc_ = nullptr;
    Atom deleteWindow_ = 0;
    XImage* image_ = nullptr;
    int wakeFd_ = -1;
    int changesFd_ = -1;  // the window system's screen changes (win_screenwatch.h)
    bool mapped_ = false;
    std::atomic<bool> shown_{false};
    std::atomic<std::uint64_t> composes_{0};
    bool changed_ = true;  // the screen may differ from the last composition
    ScreenFrame frame_;
};

}  // namespace platform::present
