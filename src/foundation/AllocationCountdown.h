// A test seam of the guarded heap, off by default: it counts the allocations and resizes that the heap asks
// of the allocator beneath it, and can make one of them find no memory. A test runs a piece of work once to
// count its allocations, then once per allocation with that one failing.
#pragma once

#include "platform/types.h"

// Restarts the count at 0 and makes allocation number `failing` (counted from 1) of the new count find no
// memory; 0 makes none fail.
void StartAllocationCountdown(ULONG failing);

// Allocations and resizes asked of the allocator since the last StartAllocationCountdown.
ULONG AllocationsCounted();

// Counts one allocation; true when it is the one that must find no memory. The heap's own call.
bool AllocationMustFail();
