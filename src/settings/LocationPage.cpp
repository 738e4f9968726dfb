/*
 * Loads the bar's placement and display settings into the controls and writes them back on Apply.
 * Location and delay go through the bar's own setters, while the plain flags are stored straight
 * into its settings. DialogProc adds a larger step when a delay arrow is pressed.
 */
#include "settings/LocationPage.h"

#include "bar/BarWindow.h"
#include "platform/win_controls.h"
#include "platform/win_spinbutton.h"
#include "settings/DialogItems.h"

LocationPage::LocationPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_LOCATION_PAGE, "~Location") {
    FillControls();
}

// A stored location outside 1 to 12 checks no button.
void LocationPage::FillControls() {
    const BarSettings& s = bar->settings;
    // The buttons count from 0 and locations from 1, so location 12 uses entry 11; the test also
    // keeps 0 from wrapping below the array.
    if (s.taskListLocation >= 1 && s.taskListLocation <= kLocationButtons.size())
        SetItemCheck(hwnd, kLocationButtons[s.taskListLocation - 1], 1);
    SetItemCheck(hwnd, IDC_ZORDER, s.ZOrder);
#if DRAVLEN_BUILD_2X
    // In this build the two boxes can be changed only when fWarp is set; their stored values are
    // still shown.
    WinEnableWindow(WinWindowFromID(hwnd, IDC_SMALL_ICONS), bar->fWarp);
    WinEnableWindow(WinWindowFromID(hwnd, IDC_LAUNCHPAD), bar->fWarp);
#endif
    SetItemCheck(hwnd, IDC_SMALL_ICONS, s.useMiniIcon);
    SetItemCheck(hwnd, IDC_LAUNCHPAD, s.fLaunchpad);
    SetItemCheck(hwnd, IDC_REVERSED, s.fReversed);
    const HWND spin = WinWindowFromID(hwnd, IDC_DELAY);
    WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(kMaxDelay), MPFROMLONG(0));
    WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(s.delayTime), nullptr);
    // A null master makes the spin button its own master.
    WinSendMsg(spin, SPBM_SETMASTER, MPFROMHWND(NULLHANDLE), nullptr);
}

MRESULT LocationPage::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == IDC_DELAY) {
        const USHORT code = SHORT2FROMMP(mp1);
        if (code == SPBN_UPARROW) SpinDelay(SPBM_SPINUP);
        if (code == SPBN_DOWNARROW) SpinDelay(SPBM_SPINDOWN);
    }
    return NotebookPage::DialogProc(msg, mp1, mp2);
}

void LocationPage::SpinDelay(ULONG spinMessage) {
    const HWND spin = WinWindowFromID(hwnd, IDC_DELAY);
    WinSendMsg(spin, spinMessage, MPFROMLONG(kDelayStep), nullptr);
    // Nothing is fetched here; the query makes the control check its text and take it over as the
    // current value.
    WinSendMsg(spin, SPBM_QUERYVALUE, nullptr, MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
}

// With no button checked (a stored location outside 1 to 12, not changed) the location stays as it is.
void LocationPage::Apply() {
    const ULONG index = LONGFROMMR(SendItem(hwnd, IDC_LOCATION_TOP_LEFT, BM_QUERYCHECKINDEX));
    // The reply is -1 when no button is checked. As a ULONG that becomes 0xFFFFFFFF, which fails
    // this one test.
    if (index < kLocationOfGroupIndex.size()) bar->SetLocation(kLocationOfGroupIndex[index]);
    BarSettings& s = bar->settings;
    s.ZOrder = QueryItemCheck(hwnd, IDC_ZORDER);
    s.fReversed = QueryItemCheck(hwnd, IDC_REVERSED);
    LONG delay = 0;
    // A failed query counts as a delay of 0.
    if (!LONGFROMMR(
            SendItem(hwnd, IDC_DELAY, SPBM_QUERYVALUE, MPFROMP(&delay), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID))))
        delay = 0;
    bar->SetDelay(ULONG(delay));
#if DRAVLEN_BUILD_2X
    // The two disabled boxes are not read back, so their settings stay. Everything else has been
    // applied by now.
    if (!bar->fWarp) return;
#endif
    s.useMiniIcon = QueryItemCheck(hwnd, IDC_SMALL_ICONS);
    s.fLaunchpad = QueryItemCheck(hwnd, IDC_LAUNCHPAD);
}
