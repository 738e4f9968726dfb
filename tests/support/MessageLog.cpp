#include "MessageLog.h"

#include <utility>

namespace testsupport {

void MessageLog::Add(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, Origin origin) {
    std::lock_guard lock(mutex_);
    if (!ignored_.contains(msg)) entries_.push_back({hwnd, msg, mp1, mp2, origin});
}

void MessageLog::Ignore(std::initializer_list<ULONG> msgs) {
    std::lock_guard lock(mutex_);
    ignored_.insert(msgs);
}

std::vector<LoggedMessage> MessageLog::Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(entries_, {});
}

void MessageLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace testsupport
