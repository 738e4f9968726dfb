/*
 * Inspects the queues of the window system and drains the calling thread's own. AllQueuesIdle
 * holds the window manager's lock while QueueIdle takes each owner's mutex in turn, the same lock
 * order as SentMessageWaiting. DispatchPending pumps messages, and ClaimDispatched consumes the
 * thread's record of the one being delivered.
 */
#include "win/Idle.h"

#include "platform/clock.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

// Every message but WM_QUIT (a wrapped range).
constexpr MessageFilter kAllButQuit{NULLHANDLE, WM_QUIT + 1, WM_QUIT - 1};

// The calling thread is running, so its queue is judged by content alone; another thread must also
// be waiting. A waiting thread with no filter is busy only if a sent message has arrived.
bool QueueIdle(const ThreadState* self, MessageQueue& q, Clock::Millis now) {
    std::lock_guard lock(q.Owner().mutex);
    if (&q.Owner() == self) return !q.HasWork(kAllButQuit, now);
    if (!q.Owner().waiting) return false;
    if (q.Owner().waitFilter == nullptr) return !q.HasSent();
    return !q.HasWork(*q.Owner().waitFilter, now);
}

}  // namespace

bool AllQueuesIdle() {
    const ThreadState* self = ThreadState::CurrentIfAny();
    auto& wm = WindowManager::Get();
    const Clock::Millis now = Clock::Now();
    std::lock_guard lock(wm.lock);
    for (const auto& [hmq, q] : wm.queues) {
        if (!QueueIdle(self, *q, now)) return false;
    }
    return true;
}

std::uint64_t Activity() {
    return WindowManager::Get().activity.load();
}

bool DispatchPending() {
    ThreadState& self = ThreadState::Current();
    if (!self.queue) return false;
    QMSG qmsg;
    // Runs until a peek finds nothing, so messages posted by the procedures it calls are
    // dispatched too.
    while (WinPeekMsg(self.hab, &qmsg, NULLHANDLE, kAllButQuit.first, kAllButQuit.last, PM_REMOVE)) {
        WinDispatchMsg(self.hab, &qmsg);
    }
    return true;
}

unsigned long AlarmCount(unsigned long kind) {
    return kind <= WA_ERROR ? WindowManager::Get().alarms[kind].load() : 0;
}

bool SentMessageWaiting(HMQ hmq) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.queues.find(hmq);
    if (it == wm.queues.end()) return false;
    std::lock_guard queueLock(it->second->Owner().mutex);
    return it->second->HasSent();
}

bool ClaimDispatched(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ThreadState* self = ThreadState::CurrentIfAny();
    if (self == nullptr || !self->dispatching) return false;
    const QMSG& q = *self->dispatching;
    if (q.hwnd != hwnd || q.msg != msg || q.mp1 != mp1 || q.mp2 != mp2) return false;
    // Clearing the record makes a nested call with identical arguments return false.
    self->dispatching.reset();
    return true;
}

}  // namespace platform::win
