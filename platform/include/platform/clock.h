// The platform clock: real time by default, or a virtual clock that tests switch on and advance.
//
// Every timed wait of the platform (event semaphores, DosSleep, message-queue waits, timers) goes through
// WaitUntil, so advancing the virtual clock wakes exactly the waits and timers that fall due.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

namespace platform {

class Clock {
  public:
    using Millis = std::uint64_t;
    static constexpr Millis kForever = UINT64_MAX;

    // Milliseconds since the platform started (real) or since the virtual clock was switched on.
    static Millis Now();

    // Switches the virtual clock on (starting at `start`) or back to real time.
    static void UseVirtual(bool on, Millis start = 0);
    static bool IsVirtual();

    // Moves the virtual clock forward and wakes every wait whose deadline has come.
    static void Advance(Millis ms);

    // Waits on `cv` (with `lock` held by the caller) until `ready()` is true or the platform clock reaches
    // `deadline`. Returns ready(). Whoever makes ready() true must notify `cv`.
    // On a thread that DosKillThread asked to end it does not return: the thread unwinds to its start by a
    // platform-private exception (so never wait inside a noexcept function or a catch (...) that swallows).
    static bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Millis deadline,
                          const std::function<bool()>& ready);

    // Waits on `cv` for one short slice of real time at most (for a waiter that must also poll something
    // that cannot notify it). Returns ready(). Ends a thread that DosKillThread asked to end, as WaitUntil.
    static bool WaitSlice(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                          const std::function<bool()>& ready);

    // How many waits are inside WaitUntil now: a test that sees its waiter counted knows that the waiter
    // has taken its deadline, and can advance the virtual clock past it.
    static std::size_t WaitsInProgress();

    // Deadline `ms` from now, saturating; kForever stays kForever.
    static Millis DeadlineAfter(Millis ms);
};

}  // namespace platform
