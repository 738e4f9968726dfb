#include "dos/PrivateEventSem.h"

#include "platform/dos_errors.h"

namespace platform::dos {

APIRET PrivateEventSem::Post() {
    ULONG count;
    {
        std::lock_guard lock(mutex_);
        if (count_ >= kMaxPosts) return ERROR_TOO_MANY_POSTS;
        count = ++count_;
    }
    posted_.notify_all();
    return count > 1 ? ERROR_ALREADY_POSTED : NO_ERROR;
}

ULONG PrivateEventSem::Reset() {
    std::lock_guard lock(mutex_);
    const ULONG count = count_;
    count_ = 0;
    return count;
}

ULONG PrivateEventSem::Query() {
    std::lock_guard lock(mutex_);
    return count_;
}

APIRET PrivateEventSem::Wait(Clock::Millis deadline) {
    std::unique_lock lock(mutex_);
    return Clock::WaitUntil(lock, posted_, deadline, [this] { return count_ > 0; }) ? NO_ERROR
                                                                                    : ERROR_TIMEOUT;
}

}  // namespace platform::dos
