// System information and sleeping.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "platform/dos_errors.h"
#include "platform/dos_system.h"

namespace {

// The version a host or test has set; 20.40 (the desktop system's 3.0) unless set.
std::atomic<ULONG> versionMajor{20};
std::atomic<ULONG> versionMinor{40};

}  // namespace

void platform::SetSystemVersion(ULONG major, ULONG minor) {
    versionMajor = major;
    versionMinor = minor;
}

APIRET DosQuerySysInfo(ULONG iStart, ULONG iLast, PVOID pBuf, ULONG cbBuf) {
    if (!pBuf || iStart > iLast || iStart < QSV_VERSION_MAJOR || iLast > QSV_VERSION_MINOR) {
        return ERROR_INVALID_PARAMETER;
    }
    // Both ends of the range are included: asking from index 1 to 2 needs room for 2 values.
    if (cbBuf < (iLast - iStart + 1) * sizeof(ULONG)) return ERROR_BUFFER_OVERFLOW;
    auto* out = static_cast<ULONG*>(pBuf);
    for (ULONG index = iStart; index <= iLast; ++index) {
        *out++ = index == QSV_VERSION_MAJOR ? versionMajor.load() : versionMinor.load();
    }
    return NO_ERROR;
}

APIRET DosSleep(ULONG msec) {
    // A zero sleep only gives up the rest of the time slice and never reaches the clock.
    if (msec == 0) {
        std::this_thread::yield();
        return NO_ERROR;
    }
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock lock(mutex);
    // The condition variable is local, so nobody notifies it, and the false predicate sends early
    // wakeups back to waiting. The deadline comes from the platform clock, as it does for event
    // semaphore timeouts.
    platform::Clock::WaitUntil(lock, never, platform::Clock::DeadlineAfter(msec), [] { return false; });
    return NO_ERROR;
}
