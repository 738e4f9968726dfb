// What the platform's other services learn from the control program about its threads. Not part of the
// system's API: the window manager uses it to destroy the windows of a thread that ends and to undo the
// bookkeeping of the window procedures that a resume to a saved point skips.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::dos {

class ThreadObserver {
  public:
    // On a thread started by DosCreateThread that ends (returning, DosExit or DosKillThread), before its
    // waiters see the end. The thread can no longer be killed while this runs.
    virtual void ThreadEnding() = 0;
    // On a thread registering an exception handler: how deep the observer's own bookkeeping is now.
    virtual std::uintptr_t Mark() = 0;
    // On a thread about to resume at the point saved with a handler registered at `mark`: undo what lies
    // deeper, in the frames the resume abandons.
    virtual void ResumingTo(std::uintptr_t mark) = 0;

  protected:
    ~ThreadObserver() = default;
};

// Unwinds the calling thread to its start when DosKillThread has asked it to end. Besides the waits, the
// window manager calls it where a thread retrieves messages, so that a thread busy outside the platform when
// it was killed ends there, with its messages undispatched.
void EndThreadIfKilled();

// Threads started by DosCreateThread that have not settled yet: made no message queue, never blocked in a
// platform wait and not ended. The test drivers' idle check counts them as busy, so that a thread just
// started is waited for before it has a queue to be seen by.
std::size_t StartingThreads();
// The calling thread has settled (its message queue exists); it no longer counts as starting.
void SettleCurrentThread();

// One observer for the process (set once, when the window manager's library loads).
void SetThreadObserver(ThreadObserver* observer);

}  // namespace platform::dos
