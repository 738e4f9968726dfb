#include "PollUntil.h"

#include <thread>

namespace {

constexpr auto kPollSlice = std::chrono::milliseconds(20);

}  // namespace

bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollSlice);
    }
    return true;
}
