// Turns memory faults (SIGSEGV, SIGBUS) on any thread into exceptions offered to that thread's chain:
// XCPT_ACCESS_VIOLATION, or XCPT_UNABLE_TO_GROW_STACK for a fault in the thread's stack guard. The
// handlers run on the thread's alternate signal stack. A fault no handler takes gets the action that was
// in place before (the default: the process dies as it would have without us).
#pragma once

namespace platform::dos {

class SignalBridge {
  public:
    // Installs the fault handler (once per process) and readies the calling thread: its alternate signal
    // stack and the bounds of its stack guard.
    static void PrepareThread();

    // Puts the thread's previous alternate signal stack back; called as a thread started by DosCreateThread
    // ends (other threads do it in their thread-local clean-up).
    static void ThreadEnding();
};

}  // namespace platform::dos
