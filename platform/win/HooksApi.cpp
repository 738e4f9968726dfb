// WinSetHook and WinReleaseHook.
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

}  // namespace

BOOL WinSetHook(HAB, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod) {
    if (!HookRegistry::ValidKind(iHook) || pfnHook == nullptr) return Fail<BOOL>(PMERR_INVALID_HOOK, FALSE);
    if (!ValidTarget(hmq, iHook)) return Fail<BOOL>(PMERR_INVALID_HMQ, FALSE);
    if (!WindowManager::Get().hooks.Set(hmq, iHook, pfnHook, hmod)) return Fail<BOOL>(PMERR_INVALID_MODULE, FALSE);
    return TRUE;
}

BOOL WinReleaseHook(HAB, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod) {
    if (!HookRegistry::ValidKind(iHook) || pfnHook == nullptr) return Fail<BOOL>(PMERR_INVALID_HOOK, FALSE);
    if (!WindowManager::Get().hooks.Release(hmq, iHook, pfnHook, hmod)) return Fail<BOOL>(PMERR_HOOK_NOT_FOUND, FALSE);
    return TRUE;
}
