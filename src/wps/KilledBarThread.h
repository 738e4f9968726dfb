// A bar thread that the agent killed after its wait timed out. A thread busy outside the platform cannot be
// ended on this system until it calls the platform again, so it may live on after its view has closed; while
// it lives, no second bar is opened beside it.
#pragma once

#include "platform/dos_thread.h"

// Remembers the thread that was just killed; called on the desktop's thread when the view closes.
void RememberKilledBarThread(TID tid);
// True while the last killed bar thread has not yet ended; forgets it once it has.
bool KilledBarThreadLives();
