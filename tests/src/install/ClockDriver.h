// Drives the virtual clock for a call that blocks on it on another thread, one step at a time, each step
// taken only once the waiting thread (and every other waiter) has looked at the time the step before left:
// the waiting thread sees every step as it comes, however busy the machine.
#pragma once

#include <atomic>

#include "platform/types.h"

// Moves the virtual clock on by `stepMs` at a time until `done` is true. `waiter` is the id of the thread
// whose waits the clock serves (0 until that thread has published it). Returns the virtual milliseconds that
// passed meanwhile.
ULONG DriveClockUntil(const std::atomic<bool>& done, ULONG stepMs, const std::atomic<TID>& waiter);
// Moves the virtual clock on by `steps` steps of `stepMs`, as DriveClockUntil.
void DriveClockSteps(int steps, ULONG stepMs, const std::atomic<TID>& waiter);
