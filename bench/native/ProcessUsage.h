// What the kernel counts for a process: its memory, CPU time and context switches, all threads together.
#pragma once

#include <sys/types.h>

struct MemoryUse {
    // From /proc/<pid>/smaps_rollup, in KiB: resident, proportional (shared pages divided among their
    // users) and unique (private pages only); -1 when it cannot be read.
    long residentKiB = -1;
    long proportionalKiB = -1;
    long uniqueKiB = -1;
};

MemoryUse MemoryOf(pid_t pid);
// utime + stime of /proc/<pid>/stat in the kernel's ticks (TicksPerSecond() a second); -1 when unreadable.
long long CpuTicks(pid_t pid);
long TicksPerSecond();
// Voluntary and involuntary context switches of every thread the process has now; -1 when unreadable.
long long ContextSwitches(pid_t pid);
