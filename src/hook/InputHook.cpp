/*
 * Picks a handler by message number for the hook state, which the registered overload fetches
 * itself. Only the hot-key handler's answer can swallow a message; other paths return FALSE.
 */
#include "InputHook.h"

#include "HookMessages.h"

BOOL InputHook(HookShared& shared, HAB hab, const QMSG& qmsg, ULONG fs) {
    switch (qmsg.msg) {
        case WM_MOUSEMOVE:
            HandleMouseMove(shared, qmsg, fs);
            return FALSE;
        case WM_CHAR:
            return HandleHotKey(shared, hab, qmsg, fs);
        case HM_DELAY_EXPIRED:
            HandleDelayCheck(shared, qmsg, fs);
            return FALSE;
        default:
            return FALSE;
    }
}

BOOL InputHook(HAB hab, PQMSG pqmsg, ULONG fs) {
    return InputHook(SharedHookState(), hab, *pqmsg, fs);
}
