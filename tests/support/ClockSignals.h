// Waiting on the platform clock's own signals instead of sleeping: another thread blocked in its wait, or
// every waiter caught up with a step of the virtual clock. Nothing here has a time limit: a signal that never
// comes hangs the test, and the test runner's timeout reports it. Header-only, so that tests of the control
// program alone can use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <thread>

#include "platform/clock.h"
#include "platform/types.h"

namespace testsupport {

// Returns once the thread is blocked in a platform wait, having seen the clock as it stands.
inline void AwaitWaiting(TID tid) {
    while (!platform::Clock::IsWaiting(tid)) std::this_thread::yield();
}

// Returns once the thread's present wait has woken `count` more times and is blocked again.
inline void AwaitWakeUps(TID tid, std::uint64_t count) {
    const std::uint64_t target = platform::Clock::WakeUps(tid) + count;
    while (platform::Clock::WakeUps(tid) < target || !platform::Clock::IsWaiting(tid))
        std::this_thread::yield();
}

// Returns once at least `waits` waits are in progress, each blocked having looked at the clock as it stands.
inline void AwaitCaughtUp(std::size_t waits) {
    while (platform::Clock::WaitsInProgress() < waits || !platform::Clock::WaitsCaughtUp()) {
        std::this_thread::yield();
    }
}

// Advances the virtual clock and returns once as many waits as before are in progress, each having looked
// at the new time: whatever fell due has run and its thread waits again, and nothing else will happen until
// the clock moves on. For steps after which every waiting thread goes on waiting.
inline void AdvanceAndCatchUp(platform::Clock::Millis ms) {
    const std::size_t waits = platform::Clock::WaitsInProgress();
    platform::Clock::Advance(ms);
    AwaitCaughtUp(waits);
}

}  // namespace testsupport
