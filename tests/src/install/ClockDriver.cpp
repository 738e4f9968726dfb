#include "ClockDriver.h"

#include <chrono>
#include <thread>

#include "platform/sim.h"

ULONG DriveClockUntil(const std::atomic<bool>& done, ULONG stepMs, int realTimeoutMs) {
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::milliseconds(realTimeoutMs);
    const ULONG start = platform::sim::Now();
    while (!done && Steady::now() < deadline) {
        platform::sim::AdvanceClock(stepMs);
        // Room for the waiting thread to see each step before the next one.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return platform::sim::Now() - start;
}
