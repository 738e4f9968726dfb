// What the kernel counts for a process: resident memory and CPU time, all threads together.
#pragma once

#include <sys/types.h>

// VmRSS of /proc/<pid>/status in KiB; -1 when it cannot be read.
long ResidentKiB(pid_t pid);
// utime + stime of /proc/<pid>/stat in seconds; -1 when it cannot be read.
double CpuSeconds(pid_t pid);
