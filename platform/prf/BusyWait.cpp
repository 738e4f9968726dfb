#include "prf/BusyWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace prf {
namespace {

// A spell whose budget ran out this long ago is over: a call now is a new one, and may wait again.
constexpr std::chrono::seconds kSpellForgotten{60};

// Short waits at first, then longer ones, so that a lock held for a moment costs little.
std::chrono::milliseconds Pause(int attempt) {
    return std::chrono::milliseconds(std::min(5 * (attempt + 1), 50));
}

}  // namespace

int BusyWait::Handler(void* wait, int attempt) {
    return static_cast<BusyWait*>(wait)->KeepWaiting(attempt) ? 1 : 0;
}

bool BusyWait::KeepWaiting(int attempt) {
    const Clock::time_point now = Clock::now();
    if (!deadline_ || now > *deadline_ + kSpellForgotten) deadline_ = now + kBusyBudget;
    if (now >= *deadline_) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - now);
    std::this_thread::sleep_for(std::min(Pause(attempt), left));
    return true;
}

void BusyWait::CallEnded(int sqliteResult) {
    if ((sqliteResult & 0xFF) != SQLITE_BUSY) deadline_.reset();
}

}  // namespace prf
