// Switch-list changes reported by DRAVHOOK (WM_USER+2 to +5): the ignore list and the icon cache follow
// them at once; the buttons are rebuilt only while the bar is shown. Hot-key steps (WM_USER+6, +7) belong to
// the cycle window.
#include "bar/BarMessages.h"
#include "bar/BarWindow.h"
#include "bar/CycleWindow.h"
#include "bar/HookImports.h"
#include "foundation/DialogObject.h"
#include "settings/IgnorePage.h"
#include "tasks/IconCache.h"
#include "tasks/IgnoreList.h"

namespace {

HSWITCH SwitchHandleOf(MPARAM mp1) {
    return static_cast<HSWITCH>(LONGFROMMP(mp1));
}

}  // namespace

void BarWindow::OnSwitchEntryAdded(ULONG msg, MPARAM mp1, MPARAM mp2) {
    const HSWITCH hswitch = SwitchHandleOf(mp1);
    if (pIgnoreList->OnSwitchEntryAdded(hswitch)) return;
    pIconCache->AddSwitchEntry(hswitch);
    RefreshIfShown();
    NotifyIgnorePage();
    ForwardToCycleWindow(msg, mp1, mp2);
}

void BarWindow::OnSwitchEntryChanged(ULONG msg, MPARAM mp1, MPARAM mp2) {
    const HSWITCH hswitch = SwitchHandleOf(mp1);
    if (!pIgnoreList->Contains(hswitch) && pIgnoreList->OnSwitchEntryAdded(hswitch)) RefreshIfShown();
    ForwardToCycleWindow(msg, mp1, mp2);
}

void BarWindow::OnSwitchEntryRemoved(ULONG msg, MPARAM mp1, MPARAM mp2) {
    const HSWITCH hswitch = SwitchHandleOf(mp1);
    pIgnoreList->OnSwitchEntryRemoved(hswitch);
    pIconCache->RemoveSwitchEntry(hswitch);
    RefreshIfShown();
    NotifyIgnorePage();
    ForwardToCycleWindow(msg, mp1, mp2);
}

void BarWindow::OnRefresh(ULONG msg, MPARAM mp1, MPARAM mp2) {
    RefreshIfShown();
    ForwardToCycleWindow(msg, mp1, mp2);
}

void BarWindow::RefreshIfShown() {
    if (!fShown) return;
    Hook().HookEnableInputHook(FALSE);
    iFlyover = kNoFlyover;
    hwndFlyover = NULLHANDLE;
    RebuildButtons();
    Hook().HookEnableInputHook(TRUE);
}

void BarWindow::NotifyIgnorePage() {
    if (pIgnorePage != nullptr) WinPostMsg(pIgnorePage->Window(), IPM_REFILL, nullptr, nullptr);
}

void BarWindow::ForwardToCycleWindow(ULONG msg, MPARAM mp1, MPARAM mp2) {
    WinSendMsg(pCycleWindow->Window(), msg, mp1, mp2);
}
