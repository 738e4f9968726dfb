/*
 * Maps process-wide handles to event semaphores and counts the opens of each, with one mutex
 * guarding every access. Add creates an entry with one open, OpenByName and OpenAgain raise the
 * count, and Close removes the entry at 0. Find hands out shared ownership, so a semaphore in use
 * outlives its handle.
 */
#include "dos/EventSemTable.h"

#include <cctype>

namespace platform::dos {

EventSemTable& EventSemTable::Instance() {
    static EventSemTable table;
    return table;
}

HEV EventSemTable::Add(std::shared_ptr<EventSemaphore> sem, const std::string& name) {
    std::lock_guard lock(mutex_);
    while (next_ == NULLHANDLE || entries_.count(next_)) ++next_;
    // The loop above has skipped 0 and handles still in use, so the number taken here is free even
    // after the counter wraps.
    const HEV hev = next_++;
    entries_.emplace(hev, Entry{std::move(sem), name, 1});
    return hev;
}

std::shared_ptr<EventSemaphore> EventSemTable::Find(HEV hev) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hev);
    return it == entries_.end() ? nullptr : it->second.sem;
}

HEV EventSemTable::OpenByName(const std::string& name) {
    std::lock_guard lock(mutex_);
    for (auto& [hev, entry] : entries_) {
        if (!entry.name.empty() && entry.name == name) {
            ++entry.opens;
            return hev;
        }
    }
    return NULLHANDLE;
}

bool EventSemTable::OpenAgain(HEV hev) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hev);
    if (it == entries_.end()) return false;
    ++it->second.opens;
    return true;
}

bool EventSemTable::Close(HEV hev) {
    // Locals are destroyed in reverse order, so declaring this before the lock is what makes the
    // mutex free by then.
    std::shared_ptr<EventSemaphore> released;  // destroyed outside the lock
    std::lock_guard lock(mutex_);
    auto it = entries_.find(hev);
    if (it == entries_.end()) return false;
    if (--it->second.opens == 0) {
        released = std::move(it->second.sem);
        entries_.erase(it);
    }
    return true;
}

std::string SemaphoreKey(const std::string& name) {
    std::string key;
    for (unsigned char c : name) key += static_cast<char>(std::toupper(c));
    return key;
}

}  // namespace platform::dos
