// The calling thread's record. A thread started by DosCreateThread has its record set by its start; any
// other thread gets one on first asking, forgotten again when the thread ends.
#include "dos/CurrentThread.h"

#include "dos/ThreadTable.h"

namespace platform::dos {
namespace {

struct CurrentThreadSlot {
    std::shared_ptr<ThreadRecord> record;
    ~CurrentThreadSlot() {
        if (record && !record->startedByPlatform) ThreadTable::Instance().MarkEnded(record->tid);
    }
};

thread_local CurrentThreadSlot currentSlot;

}  // namespace

ThreadRecord& CurrentThread() {
    if (!currentSlot.record) currentSlot.record = ThreadTable::Instance().Add(false);
    return *currentSlot.record;
}

TID KnownThreadId() {
    return currentSlot.record ? currentSlot.record->tid : 0;
}

void SetCurrentThread(std::shared_ptr<ThreadRecord> record) {
    currentSlot.record = std::move(record);
}

bool IsKillable() {
    return currentSlot.record && currentSlot.record->startedByPlatform;
}

void SettleCurrentThread() {
    if (currentSlot.record) ThreadTable::Instance().Settle(*currentSlot.record);
}

void EndThreadIfKilled() {
    if (IsKillable() && currentSlot.record->killRequested.load()) throw ThreadEnd{};
}

}  // namespace platform::dos
