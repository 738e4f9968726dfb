// Threads on pthreads. A thread started here can be asked to end (DosKillThread): it then ends at its next
// platform wait by unwinding to ThreadMain, so that locks and objects of its frames are released on the
// way. Stopping it asynchronously (a signal, pthread_cancel) could leave a mutex or condition variable of
// the platform in a broken state for every other thread, which is worse than waiting for the next wait.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "dos/CriticalSection.h"
#include "dos/CurrentThread.h"
#include "dos/SignalBridge.h"
#include "dos/ThreadObservers.h"
#include "dos/ThreadTable.h"
#include "dos/WaitRegistry.h"
#include "platform/dos_errors.h"
#include "platform/dos_thread.h"

namespace {

using platform::dos::ThreadRecord;
using platform::dos::ThreadTable;

// A requested stack size is a minimum: code written for a 32-bit system asks for sizes (60000 bytes for the
// bar thread) that 64-bit code drawing text overruns, so no stack is smaller than this.
constexpr std::size_t kMinimumStack = 256 * 1024;
// A generous guard, so that a stack overflow faults inside it (XCPT_UNABLE_TO_GROW_STACK) even when the
// last frame is large.
constexpr std::size_t kStackGuard = 64 * 1024;

struct ThreadStart {
    std::shared_ptr<ThreadRecord> record;
    PFNTHREAD start;
    THREADARG arg;
};

std::size_t StackSizeFor(ULONG requested) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t rounded = (std::size_t{requested} + page - 1) / page * page;
    return std::max(rounded, kMinimumStack);
}

void* ThreadMain(void* raw) {
    std::unique_ptr<ThreadStart> info(static_cast<ThreadStart*>(raw));
    const TID tid = info->record->tid;
    platform::dos::SetCurrentThread(info->record);
    try {
        info->start(info->arg);
    } catch (const platform::dos::ThreadEnd&) {
    }
    // What the thread leaves behind is cleaned up with every notification, which a kill must not cut short.
    info->record->killRequested = false;
    if (auto* observer = platform::dos::CurrentObserver()) observer->ThreadEnding();
    info.reset();
    // The end, as the waiters see it: the thread is gone before posts held back by its critical section
    // are made.
    platform::dos::SignalBridge::ThreadEnding();
    ThreadTable::Instance().MarkEnded(tid);
    platform::dos::CriticalSection::ReleaseAtThreadEnd();
    return nullptr;
}

}  // namespace

APIRET DosCreateThread(PTID ptid, PFNTHREAD start, THREADARG arg, ULONG flags, ULONG cbStack) {
    if (!ptid || !start || (flags & ~STACK_COMMITTED) != 0) return ERROR_INVALID_PARAMETER;
    auto info = std::make_unique<ThreadStart>(ThreadStart{ThreadTable::Instance().Add(true), start, arg});
    const TID tid = info->record->tid;
    ThreadTable::Instance().MarkStarting(*info->record);

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, StackSizeFor(cbStack));
    pthread_attr_setguardsize(&attr, kStackGuard);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int rc = pthread_create(&thread, &attr, ThreadMain, info.get());
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        ThreadTable::Instance().MarkEnded(tid);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    info.release();  // ThreadMain owns it now
    *ptid = tid;
    return NO_ERROR;
}

void DosExit(ULONG action, ULONG result) {
    if (action == EXIT_PROCESS) std::exit(static_cast<int>(result));
    if (platform::dos::IsKillable()) throw platform::dos::ThreadEnd{};
    pthread_exit(nullptr);
}

APIRET DosKillThread(TID tid) {
    auto record = ThreadTable::Instance().Find(tid);
    if (!record || !record->startedByPlatform || record->tid == DosQueryThreadId())
        return ERROR_INVALID_THREADID;
    record->killRequested = true;
    platform::dos::WaitRegistry::Instance().Wake(tid);
    return NO_ERROR;
}

APIRET DosWaitThread(PTID ptid, ULONG option) {
    if (!ptid || *ptid == 0 || option > DCWW_NOWAIT) return ERROR_INVALID_PARAMETER;
    if (*ptid == DosQueryThreadId()) return ERROR_INVALID_THREADID;
    if (option == DCWW_NOWAIT) {
        auto record = ThreadTable::Instance().Find(*ptid);
        return record && !record->ended ? ERROR_THREAD_NOT_TERMINATED : NO_ERROR;
    }
    ThreadTable::Instance().WaitEnded(*ptid);
    return NO_ERROR;
}

TID DosQueryThreadId() {
    return platform::dos::CurrentThread().tid;
}

APIRET DosEnterCritSec() {
    platform::dos::CriticalSection::Enter();
    return NO_ERROR;
}

APIRET DosExitCritSec() {
    return platform::dos::CriticalSection::Leave() ? NO_ERROR : ERROR_INVALID_FUNCTION;
}
