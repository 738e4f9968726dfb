#include "foundation/BlockGuard.h"

#include <cstring>

namespace {

const BYTE* TrailerOf(const BlockGuard* header) {
    return reinterpret_cast<const BYTE*>(header + 1) + header->size;
}

}  // namespace

void* WriteBlockGuard(void* at, ULONG size) {
    auto* header = static_cast<BlockGuard*>(at);
    header->tag = kBlockTag;
    header->size = size;
    header->self = header;
    // The trailer need not be aligned: copy it byte for byte.
    std::memcpy(const_cast<BYTE*>(TrailerOf(header)), header, kGuardBytes);
    return header + 1;
}

bool IsBlockIntact(const BlockGuard* header) {
    // Tag and self first: only a header that names itself has a size worth trusting to find the trailer.
    return header->tag == kBlockTag && header->self == header &&
           std::memcmp(TrailerOf(header), header, kGuardBytes) == 0;
}
