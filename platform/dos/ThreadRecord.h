// What the platform knows about one thread: its id, and for threads it started, the request to end.
#pragma once

#include <atomic>

#include "platform/types.h"

namespace platform::dos {

struct ThreadRecord {
    TID tid = 0;
    bool startedByPlatform = false;
    std::atomic<bool> killRequested{false};
    std::atomic<bool> ended{false};
    // Started by DosCreateThread and not yet settled (see ThreadTable::Settle).
    std::atomic<bool> starting{false};
};

// Thrown on a thread started by DosCreateThread to unwind it to its start, where it ends (DosExit,
// DosKillThread). Deliberately not derived from std::exception.
struct ThreadEnd {};

}  // namespace platform::dos
