// Memory objects of the control program.
#pragma once

#include "platform/types.h"

using PPVOID = PVOID*;

// Access and allocation flags.
inline constexpr ULONG PAG_READ = 0x0001;
inline constexpr ULONG PAG_WRITE = 0x0002;
inline constexpr ULONG PAG_EXECUTE = 0x0004;
inline constexpr ULONG PAG_COMMIT = 0x0010;

// Allocates `cb` bytes (rounded up to whole pages), zero-filled. Without PAG_COMMIT the range is only
// reserved: any access faults.
APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flags);

// Frees an object of DosAllocMem, or gives up an access obtained with DosGetSharedMem.
APIRET DosFreeMem(PVOID pb);

// Obtains access to the shared memory object at `pb`: this succeeds when `pb` lies in memory mapped into the
// process with at least the access asked for (PAG_READ, PAG_WRITE), and fails with ERROR_INVALID_ADDRESS
// otherwise. Each access is given up with DosFreeMem on the same address.
APIRET DosGetSharedMem(PVOID pb, ULONG flags);
