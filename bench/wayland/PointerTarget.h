// A small surface of the benchmark's own in the top left corner of the output (the overlay layer), and
// the time each pointer entering it reaches the benchmark: how long a way of moving the pointer takes
// until a client hears of it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ShmPicture.h"
#include "WaylandConnection.h"

struct zwlr_layer_surface_v1;

class PointerTarget {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kSide = 8;

    explicit PointerTarget(const std::string& socket);
    ~PointerTarget();
    PointerTarget(const PointerTarget&) = delete;
    PointerTarget& operator=(const PointerTarget&) = delete;

    // Empty when the target is on the screen, else why it is not.
    const std::string& Why() const { return why_; }
    // Waits for the pointer to enter the target: the time its enter event arrived, or nothing after
    // `timeoutMs`.
    std::optional<Clock::time_point> WaitForEnter(int timeoutMs);
    // Waits for the pointer to leave the target; false after `timeoutMs`.
    bool WaitForLeave(int timeoutMs);

  private:
    static void OnConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t,
                            std::uint32_t);
    static void OnEnter(void* data, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t);
    static void OnLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*);
    bool WaitFor(const bool& flag, int timeoutMs);

    WaylandConnection connection_;
    std::string why_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    std::unique_ptr<ShmPicture> picture_;
    bool configured_ = false;
    bool entered_ = false;
    bool left_ = false;
    Clock::time_point enteredAt_;
};
