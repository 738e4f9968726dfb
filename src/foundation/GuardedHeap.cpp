/*
 * Wraps malloc, realloc and free so that each block is guarded and listed under the thread that
 * holds it. Blocks are checked before they are resized or released, and failures go to
 * RaiseProgramException. The zeroing, string and object variants all build on MemAlloc and
 * MemFree.
 */
#include "foundation/GuardedHeap.h"

#include <cstdlib>
#include <cstring>

#include "foundation/AllocationCountdown.h"
#include "foundation/BlockGuard.h"
#include "foundation/HeldBlocks.h"
#include "foundation/ProgramException.h"

namespace {

inline constexpr std::size_t kLargestBlock = 0xFFFFFFFF;

// The tag of a block that is being released or resized is cleared first, so that what stays behind at the
// old address (a freed block, or the old place of a moved one) is no longer taken for a live block.
void Retire(BlockGuard* header) {
    header->tag = 0;
}

}  // namespace

void* MemAlloc(ULONG size) {
    if (size == 0) return nullptr;
    void* allocation = AllocationMustFail() ? nullptr : std::malloc(std::size_t{size} + kBlockOverhead);
    if (allocation == nullptr) {
        RaiseProgramException(EXC_OUT_OF_MEMORY);
        return nullptr;
    }
    NoteBlockHeld(allocation);
    return WriteBlockGuard(allocation, size);
}

void* MemRealloc(void* p, ULONG size) {
    if (p == nullptr) return MemAlloc(size);
    BlockGuard* header = HeaderOf(p);
    if (!IsBlockIntact(header)) {
        RaiseProgramException(EXC_BLOCK_DAMAGED);
        return nullptr;
    }
    Retire(header);
    if (size == 0) {
        NoteBlockGiven(header);
        std::free(header);
        return nullptr;
    }
    // The entry goes before realloc runs: once the old address is free, another thread may receive
    // it and list it, and a later erase would remove that thread's entry.
    NoteBlockGiven(header);
    void* allocation =
        AllocationMustFail() ? nullptr : std::realloc(header, std::size_t{size} + kBlockOverhead);
    // A failed realloc leaves the old block in place. Its size, self and trailer were not touched,
    // so restoring the tag makes it intact again.
    if (allocation == nullptr) {
        NoteBlockHeld(header);
        header->tag = kBlockTag;
        RaiseProgramException(EXC_OUT_OF_MEMORY);
        return nullptr;
    }
    NoteBlockHeld(allocation);
    // The block may have moved and its end has shifted, so both guards are rewritten. Growing 10
    // bytes to 20 with 16-byte guards puts the trailer at offset 36 of 52.
    return WriteBlockGuard(allocation, size);
}

void MemFree(void* p) {
    if (p == nullptr) {
        RaiseProgramException(EXC_FREE_NULL);
        return;
    }
    BlockGuard* header = HeaderOf(p);
    if (!IsBlockIntact(header)) {
        RaiseProgramException(EXC_BLOCK_DAMAGED);
        return;
    }
    Retire(header);
    NoteBlockGiven(header);
    std::free(header);
}

void* MemAllocZero(ULONG count, ULONG size) {
    const std::size_t total = std::size_t{count} * size;
    if (total > kLargestBlock) {
        RaiseProgramException(EXC_OUT_OF_MEMORY);
        return nullptr;
    }
    void* p = MemAlloc(static_cast<ULONG>(total));
    if (p != nullptr) std::memset(p, 0, total);
    return p;
}

char* MemStrDup(PCSZ text) {
    const std::size_t length = std::strlen(text);
    // The terminator needs one more byte, so a length equal to the limit is already too long;
    // length + 1 would become 0 as a ULONG.
    if (length >= kLargestBlock) {
        RaiseProgramException(EXC_OUT_OF_MEMORY);
        return nullptr;
    }
    auto* copy = static_cast<char*>(MemAlloc(static_cast<ULONG>(length + 1)));
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

void* ObjectAlloc(std::size_t size) {
    if (size > kLargestBlock) {
        RaiseProgramException(EXC_OUT_OF_MEMORY);
        return nullptr;
    }
    // MemAlloc answers size 0 with null, which a new-expression would take for a failure.
    return MemAlloc(size == 0 ? 1 : static_cast<ULONG>(size));
}

void ObjectRelease(void* p) {
    if (p != nullptr) MemFree(p);
}
