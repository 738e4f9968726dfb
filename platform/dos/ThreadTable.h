// Every thread the platform has given an id, by id.
#pragma once

#include <condition_variable>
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

  private:
    std::mutex mutex_;
    std::condition_variable endedCv_;
    std::map<TID, std::shared_ptr<ThreadRecord>> threads_;
    TID nextTid_ = 1;
};

}  // namespace platform::dos
