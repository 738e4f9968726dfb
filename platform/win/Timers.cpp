// WinStartTimer and WinStopTimer: timers live in the queue of the window's thread and become WM_TIMER when
// that queue has nothing else to deliver.
#include "win/Delivery.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform;
using namespace platform::win;

namespace {

// The queue that serves timers of hwnd (the caller's queue for NULLHANDLE), under the window manager's lock.
MessageQueue* TimerQueue(WindowManager& wm, HWND hwnd) {
    if (hwnd == NULLHANDLE) {
        ThreadState& self = ThreadState::Current();
        return self.queue ? self.queue.get() : Fail<MessageQueue*>(PMERR_NO_MSG_QUEUE, nullptr);
    }
    Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return nullptr;
    return w->queue ? w->queue : Fail<MessageQueue*>(PMERR_INVALID_HWND, nullptr);
}

}  // namespace

ULONG WinStartTimer(HAB, HWND hwnd, ULONG idTimer, ULONG dtTimeout) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    MessageQueue* q = TimerQueue(wm, hwnd);
    if (q == nullptr) return 0;
    if (idTimer == 0) return Fail<ULONG>(PMERR_INVALID_TIMER, 0);
    std::lock_guard queueLock(q->Owner().mutex);
    q->StartTimer(hwnd, idTimer, dtTimeout);
    q->Owner().cv.notify_one();
    return idTimer;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG idTimer) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    MessageQueue* q = TimerQueue(wm, hwnd);
    if (q == nullptr) return FALSE;
    std::lock_guard queueLock(q->Owner().mutex);
    return q->StopTimer(hwnd, idTimer) ? TRUE : Fail<BOOL>(PMERR_INVALID_TIMER, FALSE);
}
