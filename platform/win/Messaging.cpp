// WinSendMsg, WinPostMsg, WinGetMsg, WinPeekMsg, WinDispatchMsg.
//
// Retrieval order: messages sent from other threads are processed first, then posted messages, then input,
// then WM_PAINT for a window with an update rectangle, then WM_TIMER for a due timer. HK_INPUT hooks see each
// posted or input message as it is handed out.
#include "platform/clock.h"
#include "platform/dos_observers.h"
#include "win/Delivery.h"
#include "win/Hooks.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

// The first window of the queue with an update rectangle that the filter accepts.
HWND FindWindowToPaint(MessageQueue& q, const MessageFilter& filter) {
    // The window is returned as a handle and not as a pointer, because the lock that guards the
    // window list is released on return.
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    for (Window* w : q.windows) {
        if (w->hasUpdate && filter.Matches(w->handle, WM_PAINT)) return w->handle;
    }
    return NULLHANDLE;
}

// Sequence numbers of the last posted and the last input message that a hook swallowed during one
// Retrieve call. They outlive single passes of its loop, so the next search can go on past those
// messages.
struct Cursors {
    std::uint64_t posted = 0;
    std::uint64_t input = 0;
};

// Hands out the first queued message that the filter accepts, after the hooks have seen it.
bool TakeQueued(ThreadState& self, std::unique_lock<std::mutex>& lock, const MessageFilter& filter,
                ULONG remove, Cursors& cursors, QMSG* out, bool* retry) {
    MessageQueue& q = *self.queue;
    bool isInput = false;
    const QueuedMessage* found = q.FindQueued(filter, cursors.posted, cursors.input, &isInput);
    if (found == nullptr) return false;
    // The message and its number are copied because the lock may be released below. After that,
    // found may no longer point at a live entry, and only seq identifies the message.
    QMSG qmsg = found->qmsg;
    const std::uint64_t seq = found->seq;
    if (q.HasHooks(HK_INPUT) || WindowManager::Get().hooks.AnySystemWide(HK_INPUT)) {
        // The hooks run without the thread's mutex, so other threads can still reach this thread
        // meanwhile. They get the local copy, so a change they make to it reaches the caller but
        // not the queued entry.
        lock.unlock();
        const bool swallowed = CallInputHooks(self, q.Handle(), &qmsg, remove);
        lock.lock();
        if (swallowed) {
            // With PM_NOREMOVE a swallowed message stays queued. The cursor set below is what
            // keeps the next pass from finding it again.
            if (remove == PM_REMOVE) q.Remove(seq);
            (isInput ? cursors.input : cursors.posted) = seq;
            *retry = true;
            return false;
        }
    }
    // False means that the message left the queue while the mutex was released for the hooks. The
    // caller then searches again and does not hand out a message that is already gone.
    if (remove == PM_REMOVE && !q.Remove(seq)) {
        *retry = true;
        return false;
    }
    *out = qmsg;
    return true;
}

// Each pass of the loop tries the sources in order of priority and leaves at the first hit. After
// a wait or a retry it starts again from the top, so a newly sent message still goes ahead of
// older posted ones. False is returned only when wait is false and nothing matched, and out is
// then untouched.
bool Retrieve(ThreadState& self, PQMSG out, const MessageFilter& filter, ULONG remove, bool wait) {
    MessageQueue& q = *self.queue;
    Cursors cursors;
    std::unique_lock lock(self.mutex);
    for (;;) {
        ProcessSentMessages(self, lock);
        bool retry = false;
        if (TakeQueued(self, lock, filter, remove, cursors, out, &retry)) break;
        if (retry) continue;
        // Comparing the filter's window with itself leaves only the message range to be tested.
        // paintCount spares the walk over the windows when none has an update rectangle.
        if (q.paintCount.load(std::memory_order_relaxed) > 0 && filter.Matches(filter.hwnd, WM_PAINT)) {
            // FindWindowToPaint takes the window manager's lock, so this thread's mutex is
            // released first and the two are not held together here.
            lock.unlock();
            const HWND toPaint = FindWindowToPaint(q, filter);
            lock.lock();
            if (toPaint != NULLHANDLE) {
                *out = StampedMessage(toPaint, WM_PAINT, nullptr, nullptr);
                // Nothing is removed for WM_PAINT. The update rectangle stays until ClearUpdate
                // drops it, so a window that does not validate gets the message again.
                break;
            }
        }
        const Clock::Millis now = Clock::Now();
        if (const Timer* timer = q.DueTimer(filter, now)) {
            *out = StampedMessage(timer->hwnd, WM_TIMER, MPFROMLONG(timer->id), nullptr);
            // A peek with PM_NOREMOVE leaves the timer due, so the next call reports it again.
            if (remove == PM_REMOVE) q.Reschedule(timer->hwnd, timer->id, now);
            break;
        }
        if (!wait) return false;
        self.waiting = true;
        // This points at the caller's filter, which lives only as long as the call, so it is
        // cleared as soon as the wait ends.
        self.waitFilter = &filter;
        Clock::WaitUntil(lock, self.cv, q.NextTimerDue(filter),
                         [&] { return q.HasWork(filter, Clock::Now()); });
        self.waiting = false;
        self.waitFilter = nullptr;
    }
    if (remove == PM_REMOVE) {
        // Only a removed message counts as the thread's last one; peeking with PM_NOREMOVE leaves
        // time and position alone.
        self.lastMsgTime = out->time;
        self.lastMsgPos = out->ptl;
        NoteActivity();
    }
    return true;
}

ThreadState* ThreadWithQueue() {
    ThreadState& self = ThreadState::Current();
    return self.queue ? &self : Fail<ThreadState*>(PMERR_NO_MSG_QUEUE, nullptr);
}

}  // namespace
}  // namespace platform::win

using namespace platform::win;

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ThreadState& self = ThreadState::Current();
    // A live window of the calling thread gets a direct call through Deliver. Every other handle
    // goes to SendToOwner.
    if (Window* w = WindowManager::Get().table.FindOwned(hwnd, &self); w != nullptr && !w->destroyed) {
        return Deliver(w, msg, mp1, mp2, Delivery::SentInThread);
    }
    return SendToOwner(SendRecord::Message(hwnd, msg, mp1, mp2));
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto& wm = WindowManager::Get();
    if (hwnd == NULLHANDLE) {
        // Without a window the message goes to the caller's own queue. WinDispatchMsg later
        // ignores it because its hwnd is null, so the message loop has to handle it itself.
        ThreadState* self = ThreadWithQueue();
        if (self == nullptr) return FALSE;
        if (!PostToQueue(*self->queue, StampedMessage(hwnd, msg, mp1, mp2), false)) {
            return Fail<BOOL>(PMERR_QUEUE_FULL, FALSE);
        }
        return TRUE;
    }
    // The lock is held until the message is queued, since w and its queue were reached through the
    // window manager.
    std::lock_guard lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return FALSE;
    if (w->queue == nullptr) return Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    if (!PostToQueue(*w->queue, StampedMessage(hwnd, msg, mp1, mp2), false))
        return Fail<BOOL>(PMERR_QUEUE_FULL, FALSE);
    return TRUE;
}

BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.queues.find(hmq);
    if (it == wm.queues.end()) return Fail<BOOL>(PMERR_INVALID_HMQ, FALSE);
    if (!PostToQueue(*it->second, StampedMessage(NULLHANDLE, msg, mp1, mp2), false)) {
        return Fail<BOOL>(PMERR_QUEUE_FULL, FALSE);
    }
    return TRUE;
}

BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast) {
    if (pqmsg == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    ThreadState* self = ThreadWithQueue();
    if (self == nullptr) return FALSE;
    platform::dos::EndThreadIfKilled();
    // The result can be ignored: with wait set, Retrieve returns only once it has filled pqmsg.
    Retrieve(*self, pqmsg, MessageFilter{hwndFilter, msgFilterFirst, msgFilterLast}, PM_REMOVE, true);
    // FALSE stands for WM_QUIT as well as for the failures above, so a loop that runs while the
    // result is TRUE ends in both cases.
    return pqmsg->msg == WM_QUIT ? FALSE : TRUE;
}

BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast, ULONG fl) {
    if (pqmsg == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    if (fl != PM_REMOVE && fl != PM_NOREMOVE) return Fail<BOOL>(PMERR_INVALID_FLAG, FALSE);
    ThreadState* self = ThreadWithQueue();
    if (self == nullptr) return FALSE;
    platform::dos::EndThreadIfKilled();
    return Retrieve(*self, pqmsg, MessageFilter{hwndFilter, msgFilterFirst, msgFilterLast}, fl, false)
               ? TRUE
               : FALSE;
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
    if (pqmsg == nullptr) return Fail<MRESULT>(PMERR_INVALID_PARAMETERS, nullptr);
    if (pqmsg->hwnd == NULLHANDLE) return nullptr;
    ThreadState& self = ThreadState::Current();
    auto& wm = WindowManager::Get();
    // Only windows of the calling thread are found, so a message for another thread's window fails
    // below with PMERR_INVALID_HWND.
    Window* w = wm.table.FindOwned(pqmsg->hwnd, &self);
    // Input over bare desktop is read by the thread that owns the desktop's queue.
    if (pqmsg->hwnd == HWND_DESKTOP && self.queue) {
        std::lock_guard lock(wm.lock);
        if (wm.desktop->queue == self.queue.get()) w = wm.desktop;
    }
    if (w == nullptr || w->destroyed) return Fail<MRESULT>(PMERR_INVALID_HWND, nullptr);
    // The thread keeps a copy of the message for as long as the window procedure runs.
    self.dispatching = *pqmsg;
    const MRESULT result = Deliver(w, pqmsg->msg, pqmsg->mp1, pqmsg->mp2, Delivery::Dispatched);
    self.dispatching.reset();
    return result;
}

BOOL WinInSendMsg(HAB) {
    const ThreadState* self = ThreadState::CurrentIfAny();
    return self != nullptr && self->inSend > 0 ? TRUE : FALSE;
}
