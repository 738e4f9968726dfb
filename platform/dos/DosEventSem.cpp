// Event semaphores: handles of the process over private and named semaphores.
#include <cstring>
#include <string>

#include "dos/CriticalSection.h"
#include "dos/EventSemTable.h"
#include "dos/NamedEventSem.h"
#include "dos/PrivateEventSem.h"
#include "platform/dos_errors.h"
#include "platform/dos_semaphore.h"

using platform::dos::EventSemTable;

namespace {

// At least one character must follow the prefix, whose case does not matter; the prefix alone is
// refused.
bool IsValidName(PCSZ name) {
    const std::size_t prefix = sizeof(SEM_NAME_PREFIX) - 1;
    return std::strlen(name) > prefix && strncasecmp(name, SEM_NAME_PREFIX, prefix) == 0;
}

}  // namespace

APIRET DosCreateEventSem(PCSZ pszName, PHEV phev, ULONG flAttr, BOOL fPosted) {
    if (!phev || (flAttr & ~DC_SEM_SHARED) != 0) return ERROR_INVALID_PARAMETER;
    if (!pszName) {
        *phev = EventSemTable::Instance().Add(std::make_shared<platform::dos::PrivateEventSem>(fPosted), "");
        return NO_ERROR;
    }
    if (!IsValidName(pszName)) return ERROR_INVALID_NAME;
    const std::string key = platform::dos::SemaphoreKey(pszName);
    std::unique_ptr<platform::dos::NamedEventSem> sem;
    // On failure the caller's handle variable stays untouched and nothing enters the table.
    if (APIRET rc = platform::dos::NamedEventSem::Create(key, fPosted, sem)) return rc;
    *phev = EventSemTable::Instance().Add(std::move(sem), key);
    return NO_ERROR;
}

APIRET DosOpenEventSem(PCSZ pszName, PHEV phev) {
    if (!phev) return ERROR_INVALID_PARAMETER;
    // Without a name, *phev is an input: the handle to open once more, which then needs one more
    // close.
    if (!pszName) return EventSemTable::Instance().OpenAgain(*phev) ? NO_ERROR : ERROR_INVALID_HANDLE;
    if (!IsValidName(pszName)) return ERROR_INVALID_NAME;
    const std::string key = platform::dos::SemaphoreKey(pszName);
    // A name this process already holds yields its existing handle with the open count raised;
    // only otherwise is the named semaphore itself opened and given a new handle.
    if (HEV held = EventSemTable::Instance().OpenByName(key)) {
        *phev = held;
        return NO_ERROR;
    }
    std::unique_ptr<platform::dos::NamedEventSem> sem;
    if (APIRET rc = platform::dos::NamedEventSem::Open(key, sem)) return rc;
    *phev = EventSemTable::Instance().Add(std::move(sem), key);
    return NO_ERROR;
}

APIRET DosCloseEventSem(HEV hev) {
    return EventSemTable::Instance().Close(hev) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

APIRET DosPostEventSem(HEV hev) {
    // The handle is looked up before the post is held back, so a bad one is reported at once.
    // NO_ERROR for a held-back post means only that it is queued.
    auto sem = EventSemTable::Instance().Find(hev);
    if (!sem) return ERROR_INVALID_HANDLE;
    if (platform::dos::CriticalSection::HoldBackPost(hev)) return NO_ERROR;
    return sem->Post();
}

APIRET DosResetEventSem(HEV hev, PULONG pulPostCount) {
    auto sem = EventSemTable::Instance().Find(hev);
    // When both arguments are bad, the handle's error is the one reported.
    if (!sem || !pulPostCount) return sem ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
    *pulPostCount = sem->Reset();
    // The earlier count is written out in both cases; 0 means there was nothing to reset.
    return *pulPostCount == 0 ? ERROR_ALREADY_RESET : NO_ERROR;
}

APIRET DosQueryEventSem(HEV hev, PULONG pulPostCount) {
    auto sem = EventSemTable::Instance().Find(hev);
    if (!sem || !pulPostCount) return sem ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
    *pulPostCount = sem->Query();
    return NO_ERROR;
}

APIRET DosWaitEventSem(HEV hev, ULONG msTimeout) {
    // The shared pointer keeps the semaphore alive during the wait, even if another thread closes
    // the last open of its handle.
    auto sem = EventSemTable::Instance().Find(hev);
    if (!sem) return ERROR_INVALID_HANDLE;
    const platform::Clock::Millis deadline = msTimeout == SEM_INDEFINITE_WAIT
                                                 ? platform::Clock::kForever
                                                 : platform::Clock::DeadlineAfter(msTimeout);
    return sem->Wait(deadline);
}
