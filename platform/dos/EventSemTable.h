// The process's event-semaphore handles: each names one semaphore and counts its opens. A named semaphore
// opened twice in one process has one handle.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "dos/EventSemaphore.h"

namespace platform::dos {

class EventSemTable {
  public:
    static EventSemTable& Instance();

    HEV Add(std::shared_ptr<EventSemaphore> sem, const std::string& name);
    std::shared_ptr<EventSemaphore> Find(HEV hev);
    // The handle of a named semaphore this process holds, with one more open; 0 when it holds none.
    HEV OpenByName(const std::string& name);
    // One more open of a handle; false when there is no such handle.
    bool OpenAgain(HEV hev);
    // One open fewer; the last one releases the handle. False when there is no such handle.
    bool Close(HEV hev);

  private:
    struct Entry {
        std::shared_ptr<EventSemaphore> sem;
        std::string name;  // upper case; empty for a private semaphore
        int opens = 1;
    };
    std::mutex mutex_;
    std::map<HEV, Entry> entries_;
    HEV next_ = 1;
};

// The key a semaphore name is known by: names are case-insensitive.
std::string SemaphoreKey(const std::string& name);

}  // namespace platform::dos
