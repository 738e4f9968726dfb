#include "dos/WaitRegistry.h"

#include <algorithm>
#include <thread>

#include "dos/CurrentThread.h"

namespace platform::dos {

WaitRegistry& WaitRegistry::Instance() {
    // Never destroyed: threads may still wait (the timers' thread) while the process's statics go.
    static auto* registry = new WaitRegistry;
    return *registry;
}

WaitRegistry::Scope::Scope(std::mutex* mutex, std::condition_variable* cv) {
    WaitRegistry& registry = Instance();
    std::lock_guard lock(registry.mutex_);
    entry_ = registry.entries_.emplace(registry.entries_.end(), KnownThreadId(), mutex, cv);
}

WaitRegistry::Scope::~Scope() {
    WaitRegistry& registry = Instance();
    std::lock_guard lock(registry.mutex_);
    registry.entries_.erase(entry_);
}

void WaitRegistry::Scope::Blocking(Clock::Millis clockSeen) {
    SettleCurrentThread();
    entry_->clockSeen = clockSeen;
    entry_->blocked = true;
}

void WaitRegistry::Scope::Woken() {
    entry_->blocked = false;
    ++entry_->wakeUps;
}

std::size_t WaitRegistry::Count() {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

bool WaitRegistry::IsBlocked(TID tid) {
    if (tid == 0) return false;
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.tid == tid && BlockedAtThePresent(entry); });
}

std::uint64_t WaitRegistry::WakeUps(TID tid) {
    if (tid == 0) return 0;
    std::lock_guard lock(mutex_);
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.tid == tid; });
    return it == entries_.end() ? 0 : it->wakeUps.load();
}

bool WaitRegistry::AllBlocked() {
    std::lock_guard lock(mutex_);
    return std::all_of(entries_.begin(), entries_.end(), BlockedAtThePresent);
}

// An entry, its mutex and its condition variable live as long as the wait, which takes the registry's lock
// to end. A waiter holding its mutex is awake or on its way to block: the registry's lock is let go so that
// it can, and the wake tried again.
void WaitRegistry::Wake(TID tid) {
    for (;;) {
        std::unique_lock lock(mutex_);
        bool allNotified = true;
        for (const Entry& entry : entries_) {
            if (tid == 0 || entry.tid == tid) allNotified = Notify(entry) && allNotified;
        }
        if (allNotified) return;
        lock.unlock();
        std::this_thread::yield();
    }
}

bool WaitRegistry::Notify(const Entry& entry) {
    if (entry.cv == nullptr) return true;
    if (!entry.mutex->try_lock()) return false;
    entry.mutex->unlock();
    entry.cv->notify_all();
    return true;
}

bool WaitRegistry::BlockedAtThePresent(const Entry& entry) {
    // Real time moves on by itself; only the virtual clock has a present that a waiter can have seen.
    return entry.blocked && (!Clock::IsVirtual() || entry.clockSeen >= Clock::Now());
}

}  // namespace platform::dos
