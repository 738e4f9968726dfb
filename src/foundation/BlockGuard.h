// The guard record of a heap block. A block is one allocation laid out as
//     header (BlockGuard) | the caller's n bytes | trailer (a byte-for-byte copy of the header)
// and the caller's pointer is the address just after the header.
//
// The guard is three fields: the tag "MTAG", the caller's size and `self`, the header's own address. `self`
// is pointer-wide, so on 64-bit systems header and trailer are 16 bytes each (32 bytes per block) instead of
// the 12 (24 per block) of a 32-bit build; the header also keeps the caller's bytes 16-byte aligned there.
#pragma once

#include <cstddef>

#include "platform/types.h"

struct BlockGuard {
    ULONG tag;
    ULONG size;
    const BlockGuard* self;
};

inline constexpr ULONG kBlockTag = 0x4741544D;  // the bytes "MTAG" read as a little-endian word
inline constexpr std::size_t kGuardBytes = sizeof(BlockGuard);
inline constexpr std::size_t kBlockOverhead = 2 * kGuardBytes;

static_assert(kGuardBytes == 2 * sizeof(ULONG) + sizeof(void*));
static_assert(sizeof(void*) == 8 ? kBlockOverhead == 32 : kBlockOverhead == 24);

// The header of the block whose caller's pointer is `p`.
inline BlockGuard* HeaderOf(void* p) {
    return static_cast<BlockGuard*>(p) - 1;
}
inline const BlockGuard* HeaderOf(const void* p) {
    return static_cast<const BlockGuard*>(p) - 1;
}

// Writes header and trailer for `size` caller's bytes into the allocation at `header`; returns the caller's
// pointer.
void* WriteBlockGuard(void* header, ULONG size);

// True when the header carries the tag, names itself, and the trailer behind the caller's bytes equals it.
bool IsBlockIntact(const BlockGuard* header);
