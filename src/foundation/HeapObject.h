// The base of every class of DRAVLEN: its instances are made on the guarded heap (ObjectAlloc) and released
// there (ObjectRelease), so a class's deleting destructor ends by giving back its block. It adds no data and
// no virtual functions.
//
// operator new is noexcept: it either returns a block or raises EXC_OUT_OF_MEMORY; should a handler let the
// thread go on, the new-expression yields null instead of constructing into nothing.
#pragma once

#include <cstddef>

#include "foundation/GuardedHeap.h"

class HeapObject {
  public:
    static void* operator new(std::size_t size) noexcept { return ObjectAlloc(size); }
    static void operator delete(void* p) noexcept { ObjectRelease(p); }

    static void* operator new[](std::size_t) = delete;
    static void operator delete[](void*) = delete;
};
