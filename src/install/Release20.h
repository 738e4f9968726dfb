// What DRAVINST knows of the earlier release 2.0 of the bar: a separate program that holds the named event
// semaphore kInstanceSemaphoreName while it runs and owns a top-level window of class kWindowClassName.
//
// This header uses only standard types. It is where the REXX functions (compiled against the interpreter's
// header) meet the code compiled against the platform's header: both headers define ULONG, APIRET and
// friends, with different widths, so no translation unit includes both.
#pragma once

namespace dravinst {

inline constexpr char kInstanceSemaphoreName[] = "\\SEM32\\DravlenInstance";
inline constexpr char kWindowClassName[] = "Dravlen_KVW";
static_assert(sizeof kWindowClassName - 1 == 11);

// True when release 2.0 holds its semaphore. Leaves no semaphore behind.
bool Is20Running();

// False when release 2.0 is not running. Otherwise tells its window to quit, waits up to about 5 seconds
// for its semaphore to be given up, and returns true whether or not it was. Leaves no semaphore behind.
bool Close20();

}  // namespace dravinst
