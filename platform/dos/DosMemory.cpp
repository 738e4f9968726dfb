// Memory objects on anonymous mappings.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "dos/MemoryObjects.h"
#include "platform/dos_errors.h"
#include "platform/dos_memory.h"

using platform::dos::MemoryObjects;

namespace {

int ProtectionOf(ULONG flags) {
    // Without PAG_COMMIT the pages only reserve address space, and touching them faults whatever
    // other flags are given.
    if (!(flags & PAG_COMMIT)) return PROT_NONE;
    return ((flags & PAG_READ) ? PROT_READ : 0) | ((flags & PAG_WRITE) ? PROT_WRITE : 0) |
           ((flags & PAG_EXECUTE) ? PROT_EXEC : 0);
}

// True when [address, address + 1) lies in a mapping of the process that allows `flags`' access, as the
// kernel lists them.
bool IsMapped(std::uintptr_t address, ULONG flags) {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return false;
    bool found = false;
    char line[512];
    while (!found && std::fgets(line, sizeof line, maps)) {
        unsigned long low = 0, high = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &low, &high, perms) != 3) continue;
        if (address < low || address >= high) continue;
        // Mappings do not overlap, so the one holding the address decides alone; the search stops
        // even when its access is too narrow.
        found = (!(flags & PAG_READ) || perms[0] == 'r') && (!(flags & PAG_WRITE) || perms[1] == 'w');
        break;
    }
    std::fclose(maps);
    return found;
}

}  // namespace

APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flags) {
    if (!ppb || cb == 0 || (flags & ~(PAG_READ | PAG_WRITE | PAG_EXECUTE | PAG_COMMIT)) != 0) {
        return ERROR_INVALID_PARAMETER;
    }
    if ((flags & PAG_COMMIT) && !(flags & (PAG_READ | PAG_WRITE | PAG_EXECUTE)))
        return ERROR_INVALID_PARAMETER;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: 5000 bytes with 4096-byte pages give 9095 / 4096 = 2 pages, so
    // 8192 bytes. Widening cb before the addition keeps a 32-bit size near its maximum from
    // wrapping where size_t has 64 bits.
    const std::size_t size = (std::size_t{cb} + page - 1) / page * page;
    void* base = mmap(nullptr, size, ProtectionOf(flags), MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return ERROR_NOT_ENOUGH_MEMORY;
    MemoryObjects::Instance().AddAllocation(base, size);
    *ppb = base;
    return NO_ERROR;
}

APIRET DosFreeMem(PVOID pb) {
    // Size 0 means pb is no allocation of DosAllocMem. It may still be an access taken by
    // DosGetSharedMem, which is dropped without a munmap here.
    if (const std::size_t size = MemoryObjects::Instance().TakeAllocation(pb)) {
        munmap(pb, size);
        return NO_ERROR;
    }
    return MemoryObjects::Instance().DropAccess(pb) ? NO_ERROR : ERROR_INVALID_ADDRESS;
}

APIRET DosGetSharedMem(PVOID pb, ULONG flags) {
    if ((flags & ~(PAG_READ | PAG_WRITE)) != 0 || !(flags & (PAG_READ | PAG_WRITE)))
        return ERROR_INVALID_PARAMETER;
    // Nothing is mapped here: the address must already be accessible in this process, and the
    // access is recorded so that DosFreeMem can drop it.
    if (!IsMapped(reinterpret_cast<std::uintptr_t>(pb), flags)) return ERROR_INVALID_ADDRESS;
    MemoryObjects::Instance().AddAccess(pb);
    return NO_ERROR;
}
