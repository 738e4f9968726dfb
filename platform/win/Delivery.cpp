#include "win/Delivery.h"

#include "platform/clock.h"
#include "win/Hooks.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowClass.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

void ReleaseDestroyedWindow(Window* w) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    wm.table.Free(w);
}

// Takes a record the sender no longer waits for out of the receiver's queue; one already being processed
// is answered into the void.
struct WithdrawOnUnwind {
    const SendRecordPtr& record;
    MessageQueue& receiver;
    ~WithdrawOnUnwind() {
        {
            std::lock_guard lock(record->senderLock);
            if (record->done) return;
            record->sender = nullptr;
        }
        std::lock_guard queueLock(receiver.Owner().mutex);
        receiver.RemoveSent(record.get());
    }
};

void WaitForReply(ThreadState& self, const SendRecordPtr& record) {
    std::unique_lock lock(self.mutex);
    while (!record->done) {
        if (self.queue && self.queue->HasSent()) {
            ProcessSentMessages(self, lock);
            continue;
        }
        self.waiting = true;
        Clock::WaitUntil(lock, self.cv, Clock::kForever,
                         [&] { return record->done || (self.queue && self.queue->HasSent()); });
        self.waiting = false;
    }
}

MRESULT SendAcross(ThreadState& self, std::unique_lock<std::mutex>& wmLock, MessageQueue& receiver,
                   const SendRecordPtr& record) {
    record->sender = &self;
    {
        std::lock_guard queueLock(receiver.Owner().mutex);
        if (receiver.Dead()) return nullptr;
        receiver.PushSent(record);
        receiver.Owner().cv.notify_one();
    }
    wmLock.unlock();
    NoteActivity();
    const WithdrawOnUnwind withdraw{record, receiver};
    WaitForReply(self, record);
    return record->result;
}

// A message the window's class answers from the window's words, answered here, on the sending thread, under
// the window manager's lock (the owner frees a destroyed window only under it). Not when a send-message hook
// would see it, nor for a window being destroyed.
bool AnsweredPlainly(const Window& w, const SendRecord& record, MRESULT& result) {
    const PlainAnswers answers = w.windowClass != nullptr ? w.windowClass->plainAnswers : nullptr;
    if (answers == nullptr || record.call || w.destroying || w.queue == nullptr) return false;
    if (w.queue->HasHooks(HK_SENDMSG) || WindowManager::Get().hooks.AnySystemWide(HK_SENDMSG)) return false;
    return answers(record.msg, record.mp1, record.mp2, PlainWindowView(w), result);
}

MRESULT Run(const SendRecord& record, Window* w, Delivery how) {
    if (record.call) return record.call();
    return Deliver(w, record.msg, record.mp1, record.mp2, how);
}

// Answers the record on top of the thread's frames. The frames own it while it is processed: a resume out
// of the procedure abandons this function's frame, and the one who undoes the frames answers it.
void ProcessTopSent(ThreadState& self) {
    const SendRecord& record = *self.frames.back().answering;
    ++self.inSend;
    MRESULT result = nullptr;
    Window* w = WindowManager::Get().table.FindOwned(record.hwnd, &self);
    if (record.call || (w != nullptr && !w->destroyed)) result = Run(record, w, Delivery::SentAcross);
    --self.inSend;
    const SendRecordPtr answered = std::move(self.frames.back().answering);
    self.frames.pop_back();
    Complete(answered, result);
}

}  // namespace

MRESULT Deliver(Window* w, ULONG msg, MPARAM mp1, MPARAM mp2, Delivery how) {
    const PFNWP proc = w->proc.load(std::memory_order_relaxed);
    if (w->thread == nullptr) return proc(w->handle, msg, mp1, mp2);
    if (how != Delivery::Dispatched &&
        (w->queue->HasHooks(HK_SENDMSG) || WindowManager::Get().hooks.AnySystemWide(HK_SENDMSG)))
        CallSendMsgHooks(w, msg, mp1, mp2, how == Delivery::SentAcross);
    ThreadState& self = *w->thread;
    ++w->callDepth;
    self.frames.push_back({w, nullptr});
    const MRESULT result = proc(w->handle, msg, mp1, mp2);
    self.frames.pop_back();
    if (--w->callDepth == 0 && w->destroyed) ReleaseDestroyedWindow(w);
    return result;
}

MRESULT SendToOwner(const SendRecordPtr& record) {
    ThreadState& self = ThreadState::Current();
    auto& wm = WindowManager::Get();
    std::unique_lock lock(wm.lock);
    Window* w = wm.Resolve(record->hwnd);
    if (w == nullptr) return nullptr;
    if (w->thread == nullptr || w->thread == &self) {
        lock.unlock();
        return Run(*record, w, Delivery::SentInThread);
    }
    if (MRESULT result = nullptr; AnsweredPlainly(*w, *record, result)) return result;
    return SendAcross(self, lock, *w->queue, record);
}

MRESULT RunOnOwnerThread(HWND hwnd, std::function<MRESULT()> operation) {
    return SendToOwner(SendRecord::Operation(hwnd, std::move(operation)));
}

void ProcessSentMessages(ThreadState& self, std::unique_lock<std::mutex>& lock) {
    while (self.queue && self.queue->HasSent()) {
        self.frames.push_back({nullptr, self.queue->PopSent()});
        lock.unlock();
        ProcessTopSent(self);
        lock.lock();
    }
}

void Complete(const SendRecordPtr& record, MRESULT result) {
    std::lock_guard senderLock(record->senderLock);
    ThreadState* sender = record->sender;
    if (sender == nullptr) return;
    std::lock_guard lock(sender->mutex);
    record->result = result;
    record->done = true;
    // A sender waiting for its reply has work from now on, not once it has been scheduled again: an idle
    // check that comes in between must not take it for a thread with nothing to do.
    if (sender->waitFilter == nullptr) sender->waiting = false;
    sender->cv.notify_all();
}

bool PostToQueue(MessageQueue& queue, const QMSG& qmsg, bool input) {
    {
        std::lock_guard lock(queue.Owner().mutex);
        if (queue.Dead()) return false;
        if (input) {
            queue.PostInput(qmsg);
        } else if (!queue.Post(qmsg)) {
            return false;
        }
        queue.Owner().cv.notify_one();
    }
    NoteActivity();
    return true;
}

void WakeQueue(MessageQueue& queue) {
    std::lock_guard lock(queue.Owner().mutex);
    queue.Owner().cv.notify_one();
    NoteActivity();
}

QMSG StampedMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const auto& wm = WindowManager::Get();
    QMSG qmsg{hwnd, msg, mp1, mp2, static_cast<ULONG>(Clock::Now()), wm.PointerPos(), 0};
    return qmsg;
}

}  // namespace platform::win
