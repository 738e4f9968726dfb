// One event semaphore, private to the process or named and shared between processes.
#pragma once

#include "platform/clock.h"
#include "platform/types.h"

namespace platform::dos {

class EventSemaphore {
  public:
    virtual ~EventSemaphore() = default;

    // NO_ERROR, ERROR_ALREADY_POSTED (counted all the same) or ERROR_TOO_MANY_POSTS.
    virtual APIRET Post() = 0;
    // Sets the count to 0 and yields what it was.
    virtual ULONG Reset() = 0;
    virtual ULONG Query() = 0;
    // NO_ERROR once posted, ERROR_TIMEOUT when the platform clock reaches `deadline` first.
    virtual APIRET Wait(Clock::Millis deadline) = 0;

  protected:
    // Posts beyond this are refused.
    static constexpr ULONG kMaxPosts = 0xFFFF;
};

}  // namespace platform::dos
