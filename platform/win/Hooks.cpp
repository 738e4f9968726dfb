/*
 * Runs the registered hooks one after another from a snapshot. Send and destroy hooks all run and
 * their results are ignored, while the first input hook to return TRUE ends the chain and makes
 * CallInputHooks report the message as swallowed.
 */
#include "win/Hooks.h"

#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/Window.h"
#include "win/WindowManager.h"

namespace platform::win {

void CallSendMsgHooks(const Window* w, ULONG msg, MPARAM mp1, MPARAM mp2, bool interTask) {
    const HookList hooks = WindowManager::Get().hooks.Snapshot(HK_SENDMSG, w->queue->Handle());
    if (hooks.empty()) return;
    // One structure serves the whole chain, so a change a hook makes to it reaches the later hooks
    // but not the caller's own arguments.
    SMHSTRUCT smh{mp2, mp1, msg, w->handle, PM_MODEL_32BIT};
    const HAB hab = w->thread->hab;
    for (const auto& hook : hooks) {
        reinterpret_cast<PFNHOOK_SENDMSG>(hook->proc)(hab, &smh, interTask ? TRUE : FALSE);
    }
}

bool CallInputHooks(ThreadState& self, HMQ hmq, QMSG* qmsg, ULONG remove) {
    const HookList hooks = WindowManager::Get().hooks.Snapshot(HK_INPUT, hmq);
    for (const auto& hook : hooks) {
        if (reinterpret_cast<PFNHOOK_INPUT>(hook->proc)(self.hab, qmsg, remove)) return true;
    }
    return false;
}

void CallDestroyWindowHooks(HWND hwnd) {
    const HookList hooks = WindowManager::Get().hooks.Snapshot(HK_DESTROYWINDOW, HMQ_SYSTEM);
    const HAB hab = ThreadState::Current().hab;
    for (const auto& hook : hooks) reinterpret_cast<PFNHOOK_DESTROYWINDOW>(hook->proc)(hab, hwnd, 0);
}

}  // namespace platform::win
