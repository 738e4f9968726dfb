// The platform clock. Real time counts from the first use of the clock; the virtual clock only moves when
// Advance is called. Waits in virtual mode re-check the virtual time in short real slices, so an Advance
// wakes them within a slice without the clock having to know who is waiting (no lock of the clock is ever
// taken while a waiter's lock is held, and the other way round). Each wait is listed in the WaitRegistry,
// whose lock is taken last and holds no other.
#include "platform/clock.h"

#include <algorithm>
#include <atomic>

#include "dos/CurrentThread.h"
#include "dos/WaitRegistry.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

const Steady::time_point& RealStart() {
    static const Steady::time_point start = Steady::now();
    return start;
}

std::atomic<bool> virtualOn{false};
std::atomic<Clock::Millis> virtualNow{0};

// How often a wait re-checks the clock in virtual mode, to see an Advance. In real mode a switch to virtual
// time and a request to end the thread (DosKillThread) wake the wait at once, so it blocks until its
// deadline: an idle thread is never woken by time. A deadline further than kLongestRealWait is waited for
// in steps of it, which keeps the duration within what the condition variable can convert.
constexpr auto kVirtualSlice = std::chrono::milliseconds(1);
constexpr Clock::Millis kLongestRealWait = 24 * 60 * 60 * 1000;

Clock::Millis RealNow() {
    return static_cast<Clock::Millis>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - RealStart()).count());
}

}  // namespace

Clock::Millis Clock::Now() {
    return virtualOn.load() ? virtualNow.load() : RealNow();
}

void Clock::UseVirtual(bool on, Millis start) {
    virtualNow.store(start);
    virtualOn.store(on);
    dos::WaitRegistry::Instance().Wake(0);
}

bool Clock::IsVirtual() {
    return virtualOn.load();
}

void Clock::Advance(Millis ms) {
    Millis now = virtualNow.load();
    Millis next;
    do {
        next = now > kForever - 1 - ms ? kForever - 1 : now + ms;
    } while (!virtualNow.compare_exchange_weak(now, next));
}

bool Clock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Millis deadline,
                      const std::function<bool()>& ready) {
    dos::WaitRegistry::Scope wait(lock.mutex(), &cv);
    const bool killable = dos::IsKillable();
    if (deadline == kForever && !killable) {
        while (!ready()) {
            wait.Blocking(kForever);
            cv.wait(lock);
            wait.Woken();
        }
        return true;
    }
    while (!ready()) {
        dos::EndThreadIfKilled();
        const Millis now = Now();
        if (now >= deadline) return false;
        wait.Blocking(deadline == kForever ? kForever : now);
        if (IsVirtual()) {
            cv.wait_for(lock, kVirtualSlice);
        } else if (deadline == kForever) {
            cv.wait(lock);
        } else {
            cv.wait_for(lock, std::chrono::milliseconds(std::min(deadline - now, kLongestRealWait)));
        }
        wait.Woken();
    }
    return true;
}

bool Clock::WaitSlice(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                      const std::function<bool()>& ready) {
    dos::WaitRegistry::Scope wait;
    dos::EndThreadIfKilled();
    if (ready()) return true;
    wait.Blocking(Now());
    const bool readyNow = cv.wait_for(lock, kVirtualSlice, ready);
    wait.Woken();
    return readyNow;
}

std::size_t Clock::WaitsInProgress() {
    return dos::WaitRegistry::Instance().Count();
}

bool Clock::IsWaiting(TID tid) {
    return dos::WaitRegistry::Instance().IsBlocked(tid);
}

std::uint64_t Clock::WakeUps(TID tid) {
    return dos::WaitRegistry::Instance().WakeUps(tid);
}

bool Clock::WaitsCaughtUp() {
    return dos::WaitRegistry::Instance().AllBlocked();
}

Clock::Millis Clock::DeadlineAfter(Millis ms) {
    if (ms == kForever) return kForever;
    const Millis now = Now();
    return ms >= kForever - now ? kForever - 1 : now + ms;
}

}  // namespace platform
