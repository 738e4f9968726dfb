#include "dos/ThreadTable.h"

namespace platform::dos {

ThreadTable& ThreadTable::Instance() {
    static ThreadTable table;
    return table;
}

std::shared_ptr<ThreadRecord> ThreadTable::Add(bool startedByPlatform) {
    auto record = std::make_shared<ThreadRecord>();
    record->startedByPlatform = startedByPlatform;
    std::lock_guard lock(mutex_);
    record->tid = nextTid_++;
    threads_.emplace(record->tid, record);
    return record;
}

std::shared_ptr<ThreadRecord> ThreadTable::Find(TID tid) {
    std::lock_guard lock(mutex_);
    auto it = threads_.find(tid);
    return it == threads_.end() ? nullptr : it->second;
}

void ThreadTable::MarkEnded(TID tid) {
    {
        std::lock_guard lock(mutex_);
        auto it = threads_.find(tid);
        if (it == threads_.end()) return;
        Settle(*it->second);
        it->second->ended = true;
        threads_.erase(it);
    }
    endedCv_.notify_all();
}

bool ThreadTable::WaitEnded(TID tid) {
    std::unique_lock lock(mutex_);
    auto it = threads_.find(tid);
    if (it == threads_.end()) return false;
    std::shared_ptr<ThreadRecord> record = it->second;
    endedCv_.wait(lock, [&] { return record->ended.load(); });
    return true;
}

std::size_t StartingThreads() {
    return ThreadTable::Instance().StartingCount();
}

void ThreadTable::MarkStarting(ThreadRecord& record) {
    if (!record.starting.exchange(true)) ++starting_;
}

void ThreadTable::Settle(ThreadRecord& record) {
    if (record.starting.exchange(false)) --starting_;
}

}  // namespace platform::dos
