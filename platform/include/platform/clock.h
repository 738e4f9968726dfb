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

#include "platform/types.h"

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

    // What tests ask instead of pausing for another thread. A thread is "waiting" when it is blocked in one
    // of these waits, having found its condition false and, on the virtual clock, its deadline still ahead
    // at the clock's present time (after an Advance, not until it has looked at the new time). Threads are
    // named by the id DosCreateThread or DosQueryThreadId gave them.
    static bool IsWaiting(TID tid);
    // How often the thread's present wait has woken to look again (0 when it is not in a wait).
    static std::uint64_t WakeUps(TID tid);
    // Whether every wait in progress is waiting as above: after an Advance, true once each waiter has seen
    // the new time (a wait that fell due has ended, and its thread is counted again when it next waits).
    static bool WaitsCaughtUp();

    // Deadline `ms` from now, saturating; kForever stays kForever.
    static Millis DeadlineAfter(Millis ms);
};

}  // namespace platform
