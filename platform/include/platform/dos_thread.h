// Threads and critical sections of the control program.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The thread argument is pointer-wide, so that a thread can be handed a pointer as well as a handle.
using THREADARG = std::uintptr_t;
using PFNTHREAD = void (*)(THREADARG);

// DosCreateThread flags. Threads always start at once; stacks are always committed as they grow.
inline constexpr ULONG CREATE_READY = 0;
inline constexpr ULONG STACK_SPARSE = 0;
inline constexpr ULONG STACK_COMMITTED = 2;

// DosExit actions.
inline constexpr ULONG EXIT_THREAD = 0;
inline constexpr ULONG EXIT_PROCESS = 1;

// DosWaitThread options.
inline constexpr ULONG DCWW_WAIT = 0;
inline constexpr ULONG DCWW_NOWAIT = 1;

// Starts `start(arg)` on a new thread at once. `cbStack` is a minimum: stacks are never smaller than
// 256 KiB (see DosThreads.cpp).
APIRET DosCreateThread(PTID ptid, PFNTHREAD start, THREADARG arg, ULONG flags, ULONG cbStack);

// Ends the calling thread (EXIT_THREAD) or the process (EXIT_PROCESS, with `result` as exit code).
// A thread started by DosCreateThread unwinds its stack (destructors run) back to its start and ends there.
[[noreturn]] void DosExit(ULONG action, ULONG result);

// Asks another thread started by DosCreateThread to end. The thread ends at its next platform wait
// (event semaphore, DosSleep, message wait, any Clock::WaitUntil), including the one it is blocked in now,
// by unwinding to its start. Returns at once; DosWaitThread waits for the end.
APIRET DosKillThread(TID tid);

// Waits for a thread started by DosCreateThread to end (DCWW_WAIT) or tells whether it has ended
// (DCWW_NOWAIT: ERROR_THREAD_NOT_TERMINATED while it runs).
APIRET DosWaitThread(PTID ptid, ULONG option);

// The calling thread's id. Threads not started by DosCreateThread get an id on first asking.
TID DosQueryThreadId();

// Critical section of the calling thread. Event-semaphore posts made inside it take effect only when the
// thread leaves the outermost section or ends, whichever comes first: a thread that posts inside the
// section and then ends is seen by the waiters as one step, its end. Sections nest.
APIRET DosEnterCritSec();
APIRET DosExitCritSec();
