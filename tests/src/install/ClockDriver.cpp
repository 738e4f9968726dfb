#include "ClockDriver.h"

#include <thread>

#include "platform/clock.h"
#include "platform/sim.h"

namespace {

// Waits until `waiter` is blocked having seen the present time, with every other waiter caught up too, then
// moves the clock on; does nothing once `done`.
void Step(ULONG stepMs, const std::atomic<bool>& done, const std::atomic<TID>& waiter) {
    while (!done && !(platform::Clock::IsWaiting(waiter) && platform::Clock::WaitsCaughtUp())) {
        std::this_thread::yield();
    }
    if (!done) platform::sim::AdvanceClock(stepMs);
}

}  // namespace

ULONG DriveClockUntil(const std::atomic<bool>& done, ULONG stepMs, const std::atomic<TID>& waiter) {
    const ULONG start = platform::sim::Now();
    while (!done) Step(stepMs, done, waiter);
    return platform::sim::Now() - start;
}

void DriveClockSteps(int steps, ULONG stepMs, const std::atomic<TID>& waiter) {
    const std::atomic<bool> never = false;
    for (int i = 0; i < steps; ++i) Step(stepMs, never, waiter);
}
