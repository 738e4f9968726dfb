// The memory objects of the process: what DosAllocMem mapped (by base, with its size) and the accesses
// DosGetSharedMem gave (by address, counted).
#pragma once

#include <cstddef>
#include <map>
#include <mutex>

namespace platform::dos {

class MemoryObjects {
  public:
    static MemoryObjects& Instance();

    void AddAllocation(void* base, std::size_t size);
    // The size of the allocation at `base`, taken off the table; 0 when there is none.
    std::size_t TakeAllocation(void* base);
    void AddAccess(void* base);
    // False when no access to `base` is held.
    bool DropAccess(void* base);

  private:
    std::mutex mutex_;
    std::map<void*, std::size_t> allocations_;
    std::map<void*, int> accesses_;
};

}  // namespace platform::dos
