#include "wayland/WindowChanges.h"

#include "win/Idle.h"
#include "win/WindowManager.h"

namespace platform::wayland {
namespace {

constexpr std::chrono::milliseconds kSettleTime{500};
constexpr std::chrono::milliseconds kSweepInterval{1000};
constexpr std::chrono::milliseconds kFollowInterval{1};

}  // namespace

std::chrono::milliseconds WindowChanges::Wait() {
    const auto now = std::chrono::steady_clock::now();
    const std::uint64_t activity = win::WindowManager::Get().activity.load(std::memory_order_relaxed);
    if (activity != lastActivity_) {
        lastActivity_ = activity;
        lastChange_ = now;
        settled_ = false;
        return kFollowInterval;
    }
    if (!settled_) settled_ = win::AllQueuesIdle() || now - lastChange_ >= kSettleTime;
    return settled_ ? kSweepInterval : kFollowInterval;
}

}  // namespace platform::wayland
