// WinSetHook and WinReleaseHook.
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

namespace {

// HK_DESTROYWINDOW is system-wide only; the others are system-wide or on an existing queue.
bool ValidTarget(HMQ hmq, LONG iHook) {
    if (hmq == HMQ_SYSTEM) return true;
    if (iHook == HK_DESTROYWINDOW) return false;
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    return wm.queues.contains(hmq);
}

// Keeps the queue's count of its own hooks, which lets its hot paths skip hooks when it has none.
void CountQueueHook(HMQ hmq, LONG iHook, int change) {
    if (hmq == HMQ_SYSTEM) return;
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const auto it = wm.queues.find(hmq);
    if (it != wm.queues.end()) it->second->hookCount[HookRegistry::Index(iHook)].fetch_add(change);
}

}  // namespace

BOOL WinSetHook(HAB, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod) {
    if (!HookRegistry::ValidKind(iHook) || pfnHook == nullptr) return Fail<BOOL>(PMERR_INVALID_HOOK, FALSE);
    if (!ValidTarget(hmq, iHook)) return Fail<BOOL>(PMERR_INVALID_HMQ, FALSE);
    if (!WindowManager::Get().hooks.Set(hmq, iHook, pfnHook, hmod))
        return Fail<BOOL>(PMERR_INVALID_MODULE, FALSE);
    CountQueueHook(hmq, iHook, 1);
    return TRUE;
}

BOOL WinReleaseHook(HAB, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod) {
    if (!HookRegistry::ValidKind(iHook) || pfnHook == nullptr) return Fail<BOOL>(PMERR_INVALID_HOOK, FALSE);
    if (!WindowManager::Get().hooks.Release(hmq, iHook, pfnHook, hmod))
        return Fail<BOOL>(PMERR_HOOK_NOT_FOUND, FALSE);
    CountQueueHook(hmq, iHook, -1);
    return TRUE;
}
