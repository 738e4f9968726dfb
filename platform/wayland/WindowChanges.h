// How long the Wayland thread may wait before it compares our windows again: at once while the window
// system's activity counter moves or any of its queues still works, and then only once a second.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform::wayland {

class WindowChanges {
  public:
    std::chrono::milliseconds Wait();

  private:
    std::uint64_t lastActivity_ = ~std::uint64_t{0};
    std::chrono::steady_clock::time_point lastChange_{};
    bool settled_ = false;
};

}  // namespace platform::wayland
