// The calling thread's record, and the points where a thread asked to end does so.
#pragma once

#include <memory>

#include "dos/ThreadRecord.h"
#include "platform/dos_observers.h"

namespace platform::dos {

// The calling thread's record; threads not started by DosCreateThread get one on first asking.
ThreadRecord& CurrentThread();

// The calling thread's id, or 0 when it was given none (it neither was started by DosCreateThread nor
// asked for its id); unlike CurrentThread, never gives one.
TID KnownThreadId();

// Called by a thread started by DosCreateThread before it runs its start function.
void SetCurrentThread(std::shared_ptr<ThreadRecord> record);

// True on a thread started by DosCreateThread, which DosKillThread can end.
bool IsKillable();

}  // namespace platform::dos
