// Anchor blocks, message queues and WinWaitEventSem.
#include <algorithm>

#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/dos_observers.h"
#include "win/Delivery.h"
#include "win/Lifecycle.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform;
using namespace platform::win;

HAB WinInitialize(ULONG) {
    ThreadState& self = ThreadState::Current();
    if (self.hab != NULLHANDLE) return self.hab;
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    self.hab = wm.nextHab++;
    if (wm.firstHab == NULLHANDLE) wm.firstHab = self.hab;
    return self.hab;
}

BOOL WinTerminate(HAB hab) {
    ThreadState& self = ThreadState::Current();
    if (hab == NULLHANDLE || hab != self.hab) return Fail<BOOL>(PMERR_INVALID_HAB, FALSE);
    if (self.queue) EndQueue(self);
    self.hab = NULLHANDLE;
    return TRUE;
}

HMQ WinCreateMsgQueue(HAB hab, LONG cmsg) {
    ThreadState& self = ThreadState::Current();
    if (self.hab == NULLHANDLE) return Fail<HMQ>(PMERR_NOT_IN_A_PM_SESSION, NULLHANDLE);
    if (hab != self.hab) return Fail<HMQ>(PMERR_INVALID_HAB, NULLHANDLE);
    if (cmsg < 0) return Fail<HMQ>(PMERR_PARAMETER_OUT_OF_RANGE, NULLHANDLE);
    if (self.queue) return Fail<HMQ>(PMERR_MSG_QUEUE_ALREADY_EXISTS, NULLHANDLE);
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const HMQ hmq = wm.nextQueue++;
    {
        std::lock_guard queueLock(self.mutex);
        self.queue = std::make_unique<MessageQueue>(self, hmq, cmsg == 0 ? DEFAULT_QUEUE_SIZE : ULONG(cmsg));
    }
    wm.queues[hmq] = self.queue.get();
    platform::dos::SettleCurrentThread();
    return hmq;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
    ThreadState& self = ThreadState::Current();
    if (!self.queue || self.queue->Handle() != hmq) return Fail<BOOL>(PMERR_INVALID_HMQ, FALSE);
    EndQueue(self);
    return TRUE;
}

HAB WinQueryAnchorBlock(HWND hwnd) {
    auto& wm = WindowManager::Get();
    ThreadState& self = ThreadState::Current();
    std::lock_guard lock(wm.lock);
    const Window* w = wm.Resolve(hwnd);
    if (w == nullptr) return NULLHANDLE;
    if (w->thread != nullptr) return w->thread->hab;
    return self.hab != NULLHANDLE ? self.hab : wm.firstHab;
}

BOOL WinCancelShutdown(HMQ hmq, BOOL fCancelAlways) {
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.queues.find(hmq);
    if (it == wm.queues.end()) return Fail<BOOL>(PMERR_INVALID_HMQ, FALSE);
    it->second->cancelShutdown = fCancelAlways != FALSE;
    return TRUE;
}

APIRET WinWaitEventSem(HEV hev, ULONG ulTimeout) {
    ThreadState& self = ThreadState::Current();
    const Clock::Millis deadline =
        ulTimeout == SEM_INDEFINITE_WAIT ? Clock::kForever : Clock::DeadlineAfter(ulTimeout);
    for (;;) {
        const APIRET rc = DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN);
        if (rc != ERROR_TIMEOUT || Clock::Now() >= deadline) return rc;
        // The semaphore cannot wake this thread, so it looks again every millisecond while answering
        // messages sent to its windows.
        std::unique_lock lock(self.mutex);
        ProcessSentMessages(self, lock);
        self.waiting = true;
        Clock::WaitSlice(lock, self.cv, [&] { return self.queue && self.queue->HasSent(); });
        self.waiting = false;
    }
}

BOOL WinQueryMsgPos(HAB, PPOINTL pptl) {
    if (pptl == nullptr) return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    *pptl = ThreadState::Current().lastMsgPos;
    return TRUE;
}

ULONG WinQueryMsgTime(HAB) {
    return ThreadState::Current().lastMsgTime;
}
