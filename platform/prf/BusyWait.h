// How long profile calls wait while another process holds the profile's write lock. SQLite's own busy
// timeout waits that long at every call: a stop that writes twenty keys under a lock that stays would wait
// twenty times over, far beyond the ten seconds in which the bar's thread must end. Here the calls that meet
// the lock one after another share one wait: the first waits up to kBusyBudget for the lock to go; those
// that follow before any call has got through wait only for what is left of it, and fail at once when it is
// spent. A call that gets through, or a spell of waiting long past, starts afresh.
#pragma once

#include <chrono>
#include <optional>

namespace prf {

class BusyWait {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kBusyBudget{8000};

    // SQLite's busy handler for a connection: `wait` is a BusyWait. Non-zero: try the call again.
    static int Handler(void* wait, int attempt);
    // Told the result of every call: one that was not stopped by the lock ends the spell of waiting.
    void CallEnded(int sqliteResult);

  private:
    bool KeepWaiting(int attempt);

    std::optional<Clock::time_point> deadline_;
};

}  // namespace prf
