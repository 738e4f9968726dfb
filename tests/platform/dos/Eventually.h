// Waits (real time, in short steps, at most two seconds) for something another thread does.
#pragma once

#include <chrono>
#include <thread>

template <typename Condition>
bool Eventually(Condition condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Lets another thread run for a moment, to show that something does not happen.
inline void Settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
