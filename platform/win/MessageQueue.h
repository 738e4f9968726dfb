// The message queue of one thread: messages sent to it from other threads, posted messages (bounded by the
// size given at creation), input messages, timers and the count of its windows that need painting.
// Every member function expects the owner thread's mutex to be held, except where noted.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/clock.h"
#include "platform/win.h"
#include "win/HookRegistry.h"
#include "win/SendRecord.h"

namespace platform::win {

struct ThreadState;
struct Window;

struct MessageFilter {
    HWND hwnd = NULLHANDLE;
    ULONG first = 0;
    ULONG last = 0;

    bool Matches(HWND h, ULONG msg) const {
        if (hwnd != NULLHANDLE && h != hwnd) return false;
        if (first == 0 && last == 0) return true;
        if (first <= last) return msg >= first && msg <= last;
        return msg >= first || msg <= last;
    }
};

struct QueuedMessage {
    QMSG qmsg;
    std::uint64_t seq;
};

struct Timer {
    HWND hwnd;
    ULONG id;
    Clock::Millis period;
    Clock::Millis due;
};

class MessageQueue {
  public:
    MessageQueue(ThreadState& owner, HMQ handle, ULONG capacity);

    ThreadState& Owner() const { return owner_; }
    HMQ Handle() const { return handle_; }
    bool Dead() const { return dead_; }
    void MarkDead() { dead_ = true; }

    bool Post(const QMSG& qmsg);  // false when full
    void PostInput(const QMSG& qmsg);
    // Replaces the pending WM_MOUSEMOVE of the same window with a newer one, unless a button or key event
    // came after it (which keeps its place between the two moves); false when there is none to replace.
    bool ReplacePointerMove(const QMSG& qmsg);
    void PushSent(SendRecordPtr record) { sent_.push_back(std::move(record)); }
    bool HasSent() const { return !sent_.empty(); }
    SendRecordPtr PopSent();
    void RemoveSent(const SendRecord* record);
    std::vector<SendRecordPtr> TakeAllSent();

    // The first posted, then input, message matching the filter whose sequence number is above the
    // respective cursor.
    const QueuedMessage* FindQueued(const MessageFilter& filter, std::uint64_t postedAfter,
                                    std::uint64_t inputAfter, bool* isInput) const;
    bool Remove(std::uint64_t seq);
    void RemoveMessagesFor(HWND hwnd);

    void StartTimer(HWND hwnd, ULONG id, Clock::Millis period);
    bool StopTimer(HWND hwnd, ULONG id);
    void StopTimersOf(HWND hwnd);
    const Timer* DueTimer(const MessageFilter& filter, Clock::Millis now) const;
    void Reschedule(HWND hwnd, ULONG id, Clock::Millis now);
    Clock::Millis NextTimerDue(const MessageFilter& filter) const;

    bool HasWork(const MessageFilter& filter, Clock::Millis now) const;

    // Windows of this queue with a non-empty update rectangle; changed under the window manager's lock.
    std::atomic<int> paintCount{0};
    // Hooks set on this queue, by kind (HookRegistry::Index); changed under the window manager's lock.
    std::atomic<int> hookCount[HookRegistry::kKindCount]{};
    bool HasHooks(LONG kind) const {
        return hookCount[HookRegistry::Index(kind)].load(std::memory_order_acquire) > 0;
    }
    // Windows of the queue in creation order (guarded by the window manager's lock).
    std::vector<Window*> windows;
    bool cancelShutdown = false;

  private:
    ThreadState& owner_;
    const HMQ handle_;
    const size_t capacity_;
    bool dead_ = false;
    std::uint64_t nextSeq_ = 1;
    std::deque<QueuedMessage> posted_;
    std::deque<QueuedMessage> input_;
    std::deque<SendRecordPtr> sent_;
    std::vector<Timer> timers_;
};

}  // namespace platform::win
