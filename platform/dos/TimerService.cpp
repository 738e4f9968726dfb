#include "dos/TimerService.h"

#include <algorithm>

#include "dos/EventSemTable.h"
#include "platform/dos_semaphore.h"

namespace platform::dos {

TimerService& TimerService::Instance() {
    // The semaphores must outlive the timers that post them.
    EventSemTable::Instance();
    static TimerService service;
    return service;
}

TimerService::TimerService() : thread_([this] { Run(); }) {}

TimerService::~TimerService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

ULONG TimerService::Start(Clock::Millis interval, HEV hev) {
    ULONG timer;
    {
        std::lock_guard lock(mutex_);
        timer = nextTimer_++;
        timers_.emplace(timer, Timer{hev, interval, Clock::DeadlineAfter(interval)});
        ++changes_;
    }
    changed_.notify_all();
    return timer;
}

bool TimerService::Stop(ULONG timer) {
    {
        std::lock_guard lock(mutex_);
        if (timers_.erase(timer) == 0) return false;
        ++changes_;
    }
    changed_.notify_all();
    return true;
}

Clock::Millis TimerService::EarliestDue() const {
    Clock::Millis earliest = Clock::kForever;
    for (const auto& [id, timer] : timers_) earliest = std::min(earliest, timer.due);
    return earliest;
}

std::vector<std::pair<HEV, int>> TimerService::TakeDuePosts(Clock::Millis now) {
    std::vector<std::pair<HEV, int>> posts;
    for (auto& [id, timer] : timers_) {
        int periods = 0;
        for (; timer.due <= now; timer.due += timer.interval) ++periods;
        if (periods > 0) posts.emplace_back(timer.hev, periods);
    }
    return posts;
}

void TimerService::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const unsigned seen = changes_;
        Clock::WaitUntil(lock, changed_, EarliestDue(), [&] { return stopping_ || changes_ != seen; });
        const auto posts = TakeDuePosts(Clock::Now());
        lock.unlock();
        for (const auto& [hev, periods] : posts) {
            for (int i = 0; i < periods; ++i) DosPostEventSem(hev);
        }
        lock.lock();
    }
}

}  // namespace platform::dos
