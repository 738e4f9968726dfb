// The observer of thread ends and resumes (platform/dos_observers.h), and the marks it gave each registered
// exception handler of the calling thread.
#pragma once

#include "platform/dos_exception.h"
#include "platform/dos_observers.h"

namespace platform::dos {

ThreadObserver* CurrentObserver();

// Handler registration: remembers the observer's mark for `record`.
void NoteRegistered(PEXCEPTIONREGISTRATIONRECORD record);
// `record` and every handler registered after it left the chain.
void NoteUnregistered(PEXCEPTIONREGISTRATIONRECORD record);
// Before resuming at `record`: tells the observer and forgets the marks of `record` and later handlers.
void NoteResuming(PEXCEPTIONREGISTRATIONRECORD record);

}  // namespace platform::dos
