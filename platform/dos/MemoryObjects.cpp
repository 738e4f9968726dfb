#include "dos/MemoryObjects.h"

namespace platform::dos {

MemoryObjects& MemoryObjects::Instance() {
    static MemoryObjects objects;
    return objects;
}

void MemoryObjects::AddAllocation(void* base, std::size_t size) {
    std::lock_guard lock(mutex_);
    allocations_[base] = size;
}

std::size_t MemoryObjects::TakeAllocation(void* base) {
    std::lock_guard lock(mutex_);
    auto it = allocations_.find(base);
    if (it == allocations_.end()) return 0;
    const std::size_t size = it->second;
    allocations_.erase(it);
    return size;
}

void MemoryObjects::AddAccess(void* base) {
    std::lock_guard lock(mutex_);
    ++accesses_[base];
}

bool MemoryObjects::DropAccess(void* base) {
    std::lock_guard lock(mutex_);
    auto it = accesses_.find(base);
    if (it == accesses_.end()) return false;
    if (--it->second == 0) accesses_.erase(it);
    return true;
}

}  // namespace platform::dos
