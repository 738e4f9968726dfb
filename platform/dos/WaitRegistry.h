// Every wait now inside the platform clock, and where each stands: blocked or awake, which clock time it
// last compared with its deadline, how often it has woken. Tests read it to know that another thread has
// reached its wait, or has seen a step of the virtual clock, instead of pausing and hoping.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>

#include "platform/clock.h"
#include "platform/types.h"

namespace platform::dos {

class WaitRegistry {
  public:
    struct Entry {
        Entry(TID waiter, std::mutex* waitMutex, std::condition_variable* waitCv)
            : tid(waiter), mutex(waitMutex), cv(waitCv) {}
        const TID tid;  // 0 for a thread the platform has given no id
        // What the waiter blocks on, when it can be woken early; it holds the mutex except while blocked.
        std::mutex* const mutex;
        std::condition_variable* const cv;
        std::atomic<bool> blocked{false};
        std::atomic<Clock::Millis> clockSeen{0};
        std::atomic<std::uint64_t> wakeUps{0};
    };

    // One wait of the calling thread, listed for as long as it lasts.
    class Scope {
      public:
        // A wait that nothing wakes early; or one on `cv` with `mutex`, which the caller holds now and always
        // except while blocked on `cv`.
        explicit Scope(std::mutex* mutex = nullptr, std::condition_variable* cv = nullptr);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        // The waiter found its condition false and its deadline ahead at clock time `clockSeen` (kForever
        // for a wait without deadline) and is about to block.
        void Blocking(Clock::Millis clockSeen);
        // The waiter woke to look again.
        void Woken();

      private:
        std::list<Entry>::iterator entry_;
    };

    static WaitRegistry& Instance();

    std::size_t Count();
    // Whether the thread's wait is blocked, having compared its deadline with the present clock time.
    bool IsBlocked(TID tid);
    // How often the thread's present wait has woken; 0 when it is not waiting.
    std::uint64_t WakeUps(TID tid);
    // Whether every wait is blocked, each having compared its deadline with the present clock time.
    bool AllBlocked();
    // Wakes the waits of thread `tid` (every wait when `tid` is 0) that can be woken early, so that they
    // look again: at a request to end the thread, or at a change of clock. A waiter still awake is woken
    // once it blocks, so none misses what the caller changed before.
    void Wake(TID tid);

  private:
    static bool BlockedAtThePresent(const Entry& entry);
    static bool Notify(const Entry& entry);

    std::mutex mutex_;
    std::list<Entry> entries_;
};

}  // namespace platform::dos
