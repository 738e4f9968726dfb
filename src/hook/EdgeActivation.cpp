// HandleMouseMove and HandleDelayCheck: showing the bar at its activation edge and hiding it again.
#include "ActivationEdge.h"
#include "BarPost.h"
#include "HookMessages.h"
#include "InputHook.h"

namespace {

constexpr USHORT kShiftKeys = KC_SHIFT | KC_CTRL | KC_ALT;

bool Removes(ULONG fs) {
    return (fs & PM_REMOVE) != 0;
}

// One show or hide request at a time: fWaitAck stays set until the bar acknowledges, or is cleared again at
// once when the post fails so that the next move tries again.
void RequestShowHide(HookShared& shared, BOOL show) {
    shared.fWaitAck = TRUE;
    if (PostToBar(shared, HM_SHOW_HIDE, show)) {
        shared.fBarShown = show;
    } else {
        shared.fWaitAck = FALSE;
    }
}

void HideUnlessOverBar(HookShared& shared, const QMSG& qmsg) {
    POINTL ptl = qmsg.ptl;
    if (WinWindowFromPoint(HWND_DESKTOP, &ptl, FALSE) == shared.hwndBar) return;
    RequestShowHide(shared, FALSE);
}

// One HM_START_DELAY per visit to the edge.
void StartDelay(HookShared& shared) {
    if (shared.fDelayPending) return;
    shared.fDelayPending = TRUE;
    if (!PostToBar(shared, HM_START_DELAY)) shared.fDelayPending = FALSE;
}

bool IsPointerAtActivationEdge(const HookShared& shared, const QMSG& qmsg) {
    return IsAtActivationEdge(shared, static_cast<USHORT>(qmsg.ptl.x), static_cast<USHORT>(qmsg.ptl.y));
}

}  // namespace

void HandleMouseMove(HookShared& shared, const QMSG& qmsg, ULONG fs) {
    if (!Removes(fs) || shared.fWaitAck || !shared.fInputHook) return;
    if (shared.fBarShown) {
        HideUnlessOverBar(shared, qmsg);
        return;
    }
    if ((SHORT2FROMMP(qmsg.mp2) & kShiftKeys) != 0 || !IsPointerAtActivationEdge(shared, qmsg)) {
        shared.fDelayPending = FALSE;
        return;
    }
    if (shared.delay == 0) {
        shared.fDelayPending = FALSE;
        RequestShowHide(shared, TRUE);
        return;
    }
    StartDelay(shared);
}

void HandleDelayCheck(HookShared& shared, const QMSG& qmsg, ULONG fs) {
    if (qmsg.hwnd != shared.hwndBar || !shared.fDelayPending || !Removes(fs)) return;
    const bool stillAtEdge = IsPointerAtActivationEdge(shared, qmsg);
    shared.fDelayPending = FALSE;
    if (stillAtEdge) RequestShowHide(shared, TRUE);
}
