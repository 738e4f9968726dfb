// The guarded heap: every heap block of DRAVLEN's own code carries a guard in front of and behind the
// caller's bytes (BlockGuard.h). Failures are not returned: running out of memory, freeing null and handing
// in a damaged block raise program exceptions (ProgramException.h), which end the bar thread with a report.
//
// Should a handler let the thread go on after such an exception, the call returns null (or releases nothing)
// rather than touching memory it does not own.
#pragma once

#include <cstddef>

#include "platform/types.h"

// A new block of `size` bytes (contents undefined); null for size 0. No memory: EXC_OUT_OF_MEMORY.
void* MemAlloc(ULONG size);

// Resizes the block `p` to `size` bytes, keeping its contents up to the smaller size; the block may move.
// A null `p` allocates; size 0 releases the block and returns null. A damaged block: EXC_BLOCK_DAMAGED;
// no memory: EXC_OUT_OF_MEMORY (the block stays as it was).
void* MemRealloc(void* p, ULONG size);

// Releases the block `p`. Null: EXC_FREE_NULL; a damaged block: EXC_BLOCK_DAMAGED.
void MemFree(void* p);

// A block of count × size bytes, all zero. A product beyond 32 bits cannot be a block: EXC_OUT_OF_MEMORY.
void* MemAllocZero(ULONG count, ULONG size);

// A block holding a copy of the zero-terminated `text`.
char* MemStrDup(PCSZ text);

// How every class instance of DRAVLEN gets and gives back its memory (HeapObject.h): size 0 takes one byte,
// and releasing null does nothing.
void* ObjectAlloc(std::size_t size);
void ObjectRelease(void* p);
