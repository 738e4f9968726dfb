#include "win/Delivery.h"

#include "platform/clock.h"
#include "win/Hooks.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

void ReleaseDestroyedWindow(Window* w) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    wm.table.Free(w);
}

void WaitForReply(ThreadState& self, SendRecord& record) {
    std::unique_lock lock(self.mutex);
    while (!record.done) {
        if (self.queue && self.queue->HasSent()) {
            ProcessSentMessages(self, lock);
            continue;
        }
        self.waiting = true;
        self.cv.wait(lock);
        self.waiting = false;
    }
}

void ProcessSent(ThreadState& self, SendRecord* record) {
    ++self.inSend;
    MRESULT result = nullptr;
    if (record->call) {
        result = record->call();
    } else if (Window* w = WindowManager::Get().table.FindOwned(record->hwnd, &self); w && !w->destroyed) {
        result = Deliver(w, record->msg, record->mp1, record->mp2, true, true);
    }
    --self.inSend;
    Complete(record, result);
}

}  // namespace

MRESULT Deliver(Window* w, ULONG msg, MPARAM mp1, MPARAM mp2, bool sent, bool interTask) {
    if (w->thread == nullptr) return w->proc.load(std::memory_order_relaxed)(w->handle, msg, mp1, mp2);
    if (sent && (w->queue->HasHooks(HK_SENDMSG) || WindowManager::Get().hooks.AnySystemWide(HK_SENDMSG)))
        CallSendMsgHooks(w, msg, mp1, mp2, interTask);
    ++w->callDepth;
    const MRESULT result = w->proc.load(std::memory_order_relaxed)(w->handle, msg, mp1, mp2);
    if (--w->callDepth == 0 && w->destroyed) ReleaseDestroyedWindow(w);
    return result;
}

MRESULT SendAcross(ThreadState& self, std::unique_lock<std::mutex>& wmLock, MessageQueue& receiver,
                   SendRecord& record) {
    record.sender = &self;
    {
        std::lock_guard queueLock(receiver.Owner().mutex);
        if (receiver.Dead()) {
            wmLock.unlock();
            return nullptr;
        }
        receiver.PushSent(&record);
        receiver.Owner().cv.notify_one();
    }
    wmLock.unlock();
    NoteActivity();
    WaitForReply(self, record);
    return record.result;
}

MRESULT RunOnOwnerThread(HWND hwnd, std::function<MRESULT()> operation) {
    ThreadState& self = ThreadState::Current();
    auto& wm = WindowManager::Get();
    std::unique_lock lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return nullptr;
    if (w->thread == nullptr || w->thread == &self) {
        lock.unlock();
        return operation();
    }
    SendRecord record;
    record.hwnd = hwnd;
    record.call = std::move(operation);
    return SendAcross(self, lock, *w->queue, record);
}

void ProcessSentMessages(ThreadState& self, std::unique_lock<std::mutex>& lock) {
    while (self.queue && self.queue->HasSent()) {
        SendRecord* record = self.queue->PopSent();
        lock.unlock();
        ProcessSent(self, record);
        lock.lock();
    }
}

void Complete(SendRecord* record, MRESULT result) {
    ThreadState* sender = record->sender;
    std::lock_guard lock(sender->mutex);
    record->result = result;
    record->done = true;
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
