// The benchmark's own X connection: it moves the pointer with XTest and times what the bar's window does,
// from the events the server sends (map state and size of the bar's window, XDamage on it), taking the
// time as each event arrives.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Probe {
  public:
    using Clock = std::chrono::steady_clock;

    explicit Probe(const std::string& displayName);
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Empty when the probe works, else why it does not (no display, no XTest, no XDamage).
    const std::string& Why() const { return why_; }
    Display* Connection() const { return display_; }
    int ScreenWidth() const;
    int ScreenHeight() const;
    void MovePointer(int x, int y);
    // Entries of the window manager's _NET_CLIENT_LIST.
    int ManagedClients();

    // Follows `window` from now on: its map state and height, and (with damage) its repaints.
    void Track(Window window, int shownHeight, bool withDamage);
    Window Tracked() const { return tracked_; }
    // The tracked window is mapped at its full height.
    bool Shown() const { return mapped_ && height_ == shownHeight_; }
    std::uint64_t Damages() const { return damages_; }
    // The tracked window's pixels as they are now.
    std::vector<std::uint32_t> Pixels();

    // Reads events until `done` holds: the arrival time of the event after which it held (now, when it
    // held at once), or nothing after `timeoutMs`.
    std::optional<Clock::time_point> WaitUntil(const std::function<bool()>& done, int timeoutMs);
    // Waits for repaints until the tracked window's pixels differ from `before`: the arrival time of the
    // repaint that changed them, or nothing after `timeoutMs` without one.
    std::optional<Clock::time_point> WaitForChange(const std::vector<std::uint32_t>& before, int timeoutMs);
    // Waits until no repaint came for `quietMs` (at most `timeoutMs`); false if repaints went on.
    bool WaitForQuiet(int quietMs, int timeoutMs);

  private:
    void Handle(const XEvent& event);

    Display* display_ = nullptr;
    std::string why_;
    int damageEventBase_ = 0;
    Window tracked_ = None;
    Damage damage_ = None;
    bool mapped_ = false;
    int height_ = 0;
    int shownHeight_ = 0;
    std::uint64_t damages_ = 0;
};
