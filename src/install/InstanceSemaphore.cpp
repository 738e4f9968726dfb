/*
 * Creates the name at most once per object: a handle already held makes further tries succeed at
 * once, until destruction closes it.
 */
#include "install/InstanceSemaphore.h"

#include "install/Release20.h"

namespace dravinst {

InstanceSemaphore::~InstanceSemaphore() {
    if (hev_ != NULLHANDLE) DosCloseEventSem(hev_);
}

bool InstanceSemaphore::TryCreate() {
    if (hev_ != NULLHANDLE) return true;
    HEV hev = NULLHANDLE;
    if (DosCreateEventSem(kInstanceSemaphoreName, &hev, DC_SEM_SHARED, FALSE) != NO_ERROR) return false;
    hev_ = hev;
    return true;
}

}  // namespace dravinst
