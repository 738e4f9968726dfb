// HandleHotKey: a cycle through the tasks, started and stepped by the hot keys and ended when the shift
// keys are released. From the press that starts a cycle to its end every key message is swallowed.
#include "ActivationEdge.h"
#include "BarPost.h"
#include "HookMessages.h"
#include "InputHook.h"

namespace {

bool Removes(ULONG fs) {
    return (fs & PM_REMOVE) != 0;
}

// A thread that only peeks would see the key again: take it out of the queue. The hook runs once more for
// it, with PM_REMOVE, and does the posting there.
void TakeOutOfQueue(HAB hab, const QMSG& qmsg) {
    QMSG removed{};
    WinPeekMsg(hab, &removed, qmsg.hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
}

bool EndsCycle(const HookShared& shared, USHORT flags) {
    return shared.fCycling && (flags & KC_KEYUP) != 0 && (flags & shared.hotKeyFlags) == 0;
}

void EndCycle(HookShared& shared) {
    if (PostToBar(shared, HM_HOTKEY_END)) shared.fCycling = FALSE;
}

// A press carrying every configured shift flag and a scan code steps the cycle (and starts it if needed).
// When both hot keys have the same scan code the reverse key wins.
void StepOnHotKey(HookShared& shared, USHORT flags, UCHAR scan) {
    const ULONG required = shared.hotKeyFlags | KC_SCANCODE;
    if ((flags & required) != required) return;
    bool posted = false;
    if (scan == shared.hotKeyScan2) {
        posted = PostToBar(shared, HM_HOTKEY_STEP, 1);
    } else if (scan == shared.hotKeyScan1) {
        posted = PostToBar(shared, HM_HOTKEY_STEP, 0);
    }
    if (posted) shared.fCycling = TRUE;
}

}  // namespace

BOOL HandleHotKey(HookShared& shared, HAB hab, const QMSG& qmsg, ULONG fs) {
    if (!shared.fHotKeys) return FALSE;
    if (!shared.fCycling && VisibleSysModalWindow() != NULLHANDLE) return FALSE;
    const USHORT flags = SHORT1FROMMP(qmsg.mp1);
    const auto scan = static_cast<UCHAR>(LONGFROMMP(qmsg.mp1) >> 24);
    if (EndsCycle(shared, flags)) {
        if (Removes(fs)) {
            EndCycle(shared);
        } else {
            TakeOutOfQueue(hab, qmsg);
        }
        return TRUE;
    }
    if (Removes(fs) && (flags & KC_KEYUP) == 0) StepOnHotKey(shared, flags, scan);
    if (!shared.fCycling) return FALSE;
    if (!Removes(fs)) TakeOutOfQueue(hab, qmsg);
    return TRUE;
}
