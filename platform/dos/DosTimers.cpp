// Periodic timers posting event semaphores.
#include "dos/EventSemTable.h"
#include "dos/TimerService.h"
#include "platform/dos_errors.h"
#include "platform/dos_semaphore.h"

APIRET DosStartTimer(ULONG msInterval, HEV hev, PHTIMER phtimer) {
    if (!phtimer || msInterval == 0) return ERROR_INVALID_PARAMETER;
    // The handle must exist when the timer starts. The timer is given the handle, not the
    // semaphore, so this lookup adds no open.
    if (!platform::dos::EventSemTable::Instance().Find(hev)) return ERROR_INVALID_HANDLE;
    *phtimer = platform::dos::TimerService::Instance().Start(msInterval, hev);
    return NO_ERROR;
}

APIRET DosStopTimer(HTIMER htimer) {
    return platform::dos::TimerService::Instance().Stop(htimer) ? NO_ERROR : ERROR_TS_HANDLE;
}
