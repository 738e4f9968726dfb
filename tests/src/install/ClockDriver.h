// Drives the virtual clock for a call that blocks on it on another thread.
#pragma once

#include <atomic>

#include "platform/types.h"

// Moves the virtual clock on by `stepMs` every few real milliseconds until `done` is true (giving up after
// `realTimeoutMs` of real time). Returns the virtual milliseconds that passed meanwhile.
ULONG DriveClockUntil(const std::atomic<bool>& done, ULONG stepMs, int realTimeoutMs = 30000);
