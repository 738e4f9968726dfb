#include "foundation/HeldBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

// Kept inverted, so that this table is not what keeps a block reachable: a block that its owner lost is
// still found as a leak by a leak checker.
std::uintptr_t Hidden(void* allocation) {
    return ~reinterpret_cast<std::uintptr_t>(allocation);
}

struct Holders {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::thread::id> holder;
};

Holders& TheHolders() {
    static Holders* holders = new Holders;  // never destroyed: blocks may be given back during exit
    return *holders;
}

}  // namespace

void NoteBlockHeld(void* allocation) {
    Holders& holders = TheHolders();
    const std::lock_guard guard(holders.lock);
    holders.holder[Hidden(allocation)] = std::this_thread::get_id();
}

void NoteBlockGiven(void* allocation) {
    Holders& holders = TheHolders();
    const std::lock_guard guard(holders.lock);
    holders.holder.erase(Hidden(allocation));
}

void ReleaseBlocksHeldByThisThread() {
    Holders& holders = TheHolders();
    const std::lock_guard guard(holders.lock);
    const std::thread::id self = std::this_thread::get_id();
    for (auto it = holders.holder.begin(); it != holders.holder.end();) {
        if (it->second != self) {
            ++it;
            continue;
        }
        std::free(reinterpret_cast<void*>(~it->first));
        it = holders.holder.erase(it);
    }
}
