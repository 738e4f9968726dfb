// The setters and the version: each stores its argument in HookShared, nothing more.
#include "HookExports.h"
#include "HookShared.h"

// No range check: a code above 12 matches no edge, so the pointer cannot bring up the bar.
void HookSetNewDravlenLocation(ULONG location) {
    SharedHookState().location = location;
}

// Until this call HandleMouseMove ignores mouse moves, so the bar has to answer each HM_SHOW_HIDE
// it gets.
void HookShowDravlenAcknowledge() {
    SharedHookState().fWaitAck = FALSE;
}

void HookEnableInputHook(BOOL fEnable) {
    SharedHookState().fInputHook = fEnable;
}

void HookEnableHotKeys(BOOL fEnable) {
    SharedHookState().fHotKeys = fEnable;
}

void HookSetHotKeys(ULONG flags, UCHAR scanForward, UCHAR scanReverse) {
    HookShared& shared = SharedHookState();
    shared.hotKeyFlags = flags;
    shared.hotKeyScan1 = scanForward;
    shared.hotKeyScan2 = scanReverse;
}

// With 0 the bar is requested at once at the edge; otherwise HM_START_DELAY goes out first.
void HookSetDelay(ULONG delay) {
    SharedHookState().delay = delay;
}

ULONG HookVersion() {
    return HOOK_VERSION;
}
