// Every thread the platform has given an id, by id.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

#include "dos/ThreadRecord.h"

namespace platform::dos {

class ThreadTable {
  public:
    static ThreadTable& Instance();

    std::shared_ptr<ThreadRecord> Add(bool startedByPlatform);
    std::shared_ptr<ThreadRecord> Find(TID tid);

    // Marks the thread ended and forgets it; wakes DosWaitThread.
    void MarkEnded(TID tid);

    // Waits until the thread has ended; false when it was never known.
    bool WaitEnded(TID tid);

    // A thread being started counts as starting until it settles: it made its message queue, blocked in a
    // platform wait or ended. Settling twice does nothing.
    void MarkStarting(ThreadRecord& record);
    void Settle(ThreadRecord& record);
    std::size_t StartingCount() const { return starting_.load(); }

  private:
    std::mutex mutex_;
    std::condition_variable endedCv_;
    std::map<TID, std::shared_ptr<ThreadRecord>> threads_;
    TID nextTid_ = 1;
    std::atomic<std::size_t> starting_{0};
};

}  // namespace platform::dos
