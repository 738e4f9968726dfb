// An event semaphore that lives in this process.
#pragma once

#include <condition_variable>
#include <mutex>

#include "dos/EventSemaphore.h"

namespace platform::dos {

class PrivateEventSem final : public EventSemaphore {
  public:
    explicit PrivateEventSem(bool posted) : count_(posted ? 1 : 0) {}

    APIRET Post() override;
    ULONG Reset() override;
    ULONG Query() override;
    APIRET Wait(Clock::Millis deadline) override;

  private:
    std::mutex mutex_;
    std::condition_variable posted_;
    ULONG count_;
};

}  // namespace platform::dos
