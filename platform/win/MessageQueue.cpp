/*
 * Stores and searches the work of one thread's queue. Posted and input messages sit in separate
 * lists but draw from one sequence counter, so a number found by FindQueued identifies a single
 * entry for Remove. Sent messages are kept as shared records without a number, and timers hold a
 * due time instead of queued messages. HasWork combines all these sources.
 */
#include "win/MessageQueue.h"

#include <algorithm>

namespace platform::win {
namespace {

const QueuedMessage* FindIn(const std::deque<QueuedMessage>& list, const MessageFilter& filter,
                            std::uint64_t after) {
    for (const auto& m : list) {
        if (m.seq > after && filter.Matches(m.qmsg.hwnd, m.qmsg.msg)) return &m;
    }
    return nullptr;
}

bool RemoveFrom(std::deque<QueuedMessage>& list, std::uint64_t seq) {
    // The oldest entry is the usual one to go, so it is tried before the search.
    if (!list.empty() && list.front().seq == seq) {
        list.pop_front();
        return true;
    }
    const auto it = std::find_if(list.begin(), list.end(), [seq](const auto& m) { return m.seq == seq; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

MessageQueue::MessageQueue(ThreadState& owner, HMQ handle, ULONG capacity)
    : owner_(owner), handle_(handle), capacity_(capacity) {}

// Only posted messages count against the capacity; input and sent messages are accepted
// regardless.
bool MessageQueue::Post(const QMSG& qmsg) {
    if (posted_.size() >= capacity_) return false;
    posted_.push_back({qmsg, nextSeq_++});
    return true;
}

void MessageQueue::PostInput(const QMSG& qmsg) {
    input_.push_back({qmsg, nextSeq_++});
}

bool MessageQueue::ReplacePointerMove(const QMSG& qmsg) {
    // Walks back over the trailing moves only. With moves for A then B at the end, a new move for
    // A overwrites the first and keeps its sequence number; a button press at the end stops the
    // walk at once.
    for (auto it = input_.rbegin(); it != input_.rend() && it->qmsg.msg == WM_MOUSEMOVE; ++it) {
        if (it->qmsg.hwnd == qmsg.hwnd) {
            it->qmsg = qmsg;
            return true;
        }
    }
    return false;
}

// The list must not be empty; callers check HasSent first.
SendRecordPtr MessageQueue::PopSent() {
    SendRecordPtr record = std::move(sent_.front());
    sent_.pop_front();
    return record;
}

void MessageQueue::RemoveSent(const SendRecord* record) {
    std::erase_if(sent_, [record](const SendRecordPtr& r) { return r.get() == record; });
}

std::vector<SendRecordPtr> MessageQueue::TakeAllSent() {
    std::vector<SendRecordPtr> all(sent_.begin(), sent_.end());
    sent_.clear();
    return all;
}

// Posted messages win over input even when the input is older. Sequence numbers start at 1, so a
// cursor of 0 covers everything. The pointer refers into the list and must not be used after the
// entry is removed.
const QueuedMessage* MessageQueue::FindQueued(const MessageFilter& filter, std::uint64_t postedAfter,
                                              std::uint64_t inputAfter, bool* isInput) const {
    if (const auto* m = FindIn(posted_, filter, postedAfter)) {
        *isInput = false;
        return m;
    }
    *isInput = true;
    return FindIn(input_, filter, inputAfter);
}

bool MessageQueue::Remove(std::uint64_t seq) {
    return RemoveFrom(posted_, seq) || RemoveFrom(input_, seq);
}

void MessageQueue::RemoveMessagesFor(HWND hwnd) {
    const auto isFor = [hwnd](const QueuedMessage& m) { return m.qmsg.hwnd == hwnd; };
    std::erase_if(posted_, isFor);
    std::erase_if(input_, isFor);
}

// Starting a timer that already runs for the same window and id changes its period and restarts
// the wait, so no duplicate arises.
void MessageQueue::StartTimer(HWND hwnd, ULONG id, Clock::Millis period) {
    const Clock::Millis due = Clock::DeadlineAfter(period);
    for (auto& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) {
            t.period = period;
            t.due = due;
            return;
        }
    }
    timers_.push_back({hwnd, id, period, due});
}

bool MessageQueue::StopTimer(HWND hwnd, ULONG id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

void MessageQueue::StopTimersOf(HWND hwnd) {
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

// Picks the timer overdue the longest; on a tie the one started first in the list wins. The
// pointer is lost once timers are added or removed.
const Timer* MessageQueue::DueTimer(const MessageFilter& filter, Clock::Millis now) const {
    const Timer* earliest = nullptr;
    for (const auto& t : timers_) {
        if (t.due <= now && filter.Matches(t.hwnd, WM_TIMER) &&
            (earliest == nullptr || t.due < earliest->due)) {
            earliest = &t;
        }
    }
    return earliest;
}

// Counts from now, not from the missed due time: a 100 ms timer due at 1000 but handled at 1350 is
// next due at 1450, without catching up. The minimum of 1 keeps a zero period from being due again
// at the same instant.
void MessageQueue::Reschedule(HWND hwnd, ULONG id, Clock::Millis now) {
    for (auto& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) t.due = now + std::max<Clock::Millis>(t.period, 1);
    }
}

// Gives kForever when no timer matches.
Clock::Millis MessageQueue::NextTimerDue(const MessageFilter& filter) const {
    Clock::Millis next = Clock::kForever;
    for (const auto& t : timers_) {
        if (filter.Matches(t.hwnd, WM_TIMER)) next = std::min(next, t.due);
    }
    return next;
}

// A dead queue and sent messages count as work whatever the filter says. Painting counts only for
// a filter without a window, since paintCount does not tell which window needs it.
bool MessageQueue::HasWork(const MessageFilter& filter, Clock::Millis now) const {
    bool isInput = false;
    return dead_ || HasSent() || FindQueued(filter, 0, 0, &isInput) != nullptr ||
           (filter.hwnd == NULLHANDLE && paintCount.load(std::memory_order_relaxed) > 0 &&
            filter.Matches(NULLHANDLE, WM_PAINT)) ||
           DueTimer(filter, now) != nullptr;
}

}  // namespace platform::win
