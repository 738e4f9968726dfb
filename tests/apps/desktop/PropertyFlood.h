// Hostile X clients for the tests: on a connection of their own, three windows that change their titles and
// three that flip their skip-taskbar state, about 6 000 changes a second, from a thread of their own until
// they are stopped.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class PropertyFlood {
  public:
    explicit PropertyFlood(const std::string& display);
    ~PropertyFlood();
    PropertyFlood(const PropertyFlood&) = delete;
    PropertyFlood& operator=(const PropertyFlood&) = delete;

    bool Opened() const { return display_ != nullptr; }
    // The windows once the window manager may list them; then the flood starts.
    void Start();
    void Stop();
    // The property changes sent so far.
    long Sent() const { return sent_.load(); }

  private:
    void Run();
    void Change(long round);

    Display* display_;
    std::vector<Window> titled_, skipping_;
    Atom netWmName_ = None, utf8String_ = None, netWmState_ = None, skipTaskbar_ = None;
    std::atomic<bool> stop_{false};
    std::atomic<long> sent_{0};
    std::thread thread_;
};
