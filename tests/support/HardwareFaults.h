// Hardware faults on demand, for tests of the exception handling (header-only, needs nothing else): a write
// to an address no program may touch, and a recursion that overflows the thread's stack.
#pragma once

#include <cstdint>

namespace testsupport {

// Read from memory, so that the optimiser cannot see the fixed addresses and limits and reject the code.
inline volatile std::uintptr_t faultAddress = 0x10;
inline volatile int recursionLimit = 1 << 30;

[[gnu::no_sanitize_undefined, gnu::noinline]] inline void WriteTo(std::uintptr_t address) {
    *reinterpret_cast<volatile int*>(address) = 1;
}

// An access violation.
inline void WriteToForbiddenAddress() {
    WriteTo(faultAddress);
}

// A stack overflow: each level holds a kilobyte.
[[gnu::noinline]] inline int Recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth > recursionLimit) return 0;
    return Recurse(depth + 1) + frame[0];
}

}  // namespace testsupport
