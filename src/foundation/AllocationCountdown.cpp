/*
 * Pairs a running count with the number to fail; the count is raised before comparing, so the
 * first allocation is number 1.
 */
#include "foundation/AllocationCountdown.h"

#include <atomic>

namespace {

std::atomic<ULONG> counted{0};
std::atomic<ULONG> failingAllocation{0};

}  // namespace

void StartAllocationCountdown(ULONG failing) {
    counted = 0;
    failingAllocation = failing;
}

ULONG AllocationsCounted() {
    return counted;
}

bool AllocationMustFail() {
    const ULONG number = ++counted;
    return number == failingAllocation;
}
