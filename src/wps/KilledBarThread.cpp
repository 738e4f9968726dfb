#include "wps/KilledBarThread.h"

#include "platform/dos_errors.h"

namespace {

// Read and written only on the desktop's thread, like fBarRunning.
TID tidKilledBar = 0;

}  // namespace

void RememberKilledBarThread(TID tid) {
    tidKilledBar = tid;
}

bool KilledBarThreadLives() {
    if (tidKilledBar == 0) return false;
    TID tid = tidKilledBar;
    if (DosWaitThread(&tid, DCWW_NOWAIT) == ERROR_THREAD_NOT_TERMINATED) return true;
    tidKilledBar = 0;
    return false;
}
