/*
 * Describes the hooks in one table and makes the PM calls that set and release them. Both calls
 * only return PM's result; HookInstall and HookRemove walk the table and keep the flags.
 */
#include "HookRegistrations.h"

#include "InputHook.h"
#include "WindowHooks.h"

namespace {

// One overload for each hook type: a procedure with another signature fails to compile instead of
// vanishing in the cast.
PFN Procedure(PFNHOOK_INPUT pfn) {
    return reinterpret_cast<PFN>(pfn);
}
PFN Procedure(PFNHOOK_SENDMSG pfn) {
    return reinterpret_cast<PFN>(pfn);
}
PFN Procedure(PFNHOOK_DESTROYWINDOW pfn) {
    return reinterpret_cast<PFN>(pfn);
}

HMQ QueueOf(const HookShared& shared, const HookRegistration& hook) {
    return hook.onWindowListQueue ? static_cast<HMQ>(shared.hmqWindowList) : HMQ_SYSTEM;
}

}  // namespace

const std::array<HookRegistration, 3> kHookRegistrations = {{
    {HK_INPUT, Procedure(&InputHook), &HookShared::fInputHookSet, false, "Error setting input hook.",
     "Error releasing input hook."},
    {HK_SENDMSG, Procedure(&SendMsgHook), &HookShared::fSendMsgHookSet, true,
     "Error setting send message hook.", "Error releasing send msg hook."},
    {HK_DESTROYWINDOW, Procedure(&DestroyWindowHook), &HookShared::fDestroyHookSet, false,
     "Error setting destroy window hook.", "Error releasing destroy window hook."},
}};

BOOL SetHook(const HookShared& shared, HAB hab, const HookRegistration& hook) {
    return WinSetHook(hab, QueueOf(shared, hook), hook.iHook, hook.pfnHook, shared.hmodHook);
}

// PM finds the hook by these arguments, so the queue and module handle in `shared` must not change
// between setting and releasing.
BOOL ReleaseHook(const HookShared& shared, HAB hab, const HookRegistration& hook) {
    return WinReleaseHook(hab, QueueOf(shared, hook), hook.iHook, hook.pfnHook, shared.hmodHook);
}
