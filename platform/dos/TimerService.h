// Periodic timers that post event semaphores, run by one thread of the process on the platform clock.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/types.h"

namespace platform::dos {

class TimerService {
  public:
    static TimerService& Instance();
    ~TimerService();

    ULONG Start(Clock::Millis interval, HEV hev);
    bool Stop(ULONG timer);

  private:
    TimerService();
    struct Timer {
        HEV hev;
        Clock::Millis interval;
        Clock::Millis due;
    };
    void Run();
    Clock::Millis EarliestDue() const;
    // One post per period that has passed; moves each timer's next due time on.
    std::vector<std::pair<HEV, int>> TakeDuePosts(Clock::Millis now);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<ULONG, Timer> timers_;
    ULONG nextTimer_ = 1;
    unsigned changes_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::dos
