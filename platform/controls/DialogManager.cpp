// WinDefDlgProc, WinProcessDlg, WinDlgBox and WinDismissDlg.
#include "controls/Dialog.h"
#include "controls/DialogNavigation.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_fail.h"

using namespace platform::controls;

namespace {

void ShowForInput(HWND dialog, DialogState& state) {
    if (!WinIsWindowVisible(dialog)) WinShowWindow(dialog, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, dialog);
    if (state.initialFocus && WinIsWindow(NULLHANDLE, state.initialFocus)) {
        WinSetFocus(HWND_DESKTOP, state.initialFocus);
    }
    state.initialFocus = NULLHANDLE;
}

// Dispatches the thread's messages, for every window, until the dialog is dismissed or destroyed. WM_QUIT
// ends the loop and is posted again for the loop outside.
bool RunModalLoop(HWND dialog) {
    const HAB hab = WinQueryAnchorBlock(dialog);
    const HMQ hmq = WinQueryWindowULong(dialog, QWL_HMQ);
    QMSG qmsg;
    for (;;) {
        DialogState* state = FindDialog(dialog);
        if (state == nullptr) return false;
        if (state->dismissed) return true;
        if (!WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
            WinPostQueueMsg(hmq, WM_QUIT, qmsg.mp1, qmsg.mp2);
            return false;
        }
        WinDispatchMsg(hab, &qmsg);
    }
}

}  // namespace

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
    DialogState* state = FindDialog(hwndDlg);
    const PFNWP classProc = state && state->classProc ? state->classProc : WinDefWindowProc;
    switch (msg) {
        case WM_INITDLG:
            return MRFROMLONG(FALSE);
        case WM_CHAR:
            if (DialogKey(hwndDlg, mp1, mp2)) return MRFROMLONG(TRUE);
            return MRFROMLONG(FALSE);
        case WM_COMMAND:
            WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
            return nullptr;
        case WM_CLOSE:
            WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return nullptr;
        case WM_HELP:
            return nullptr;
        case WM_DESTROY: {
            MRESULT result = classProc(hwndDlg, msg, mp1, mp2);
            RemoveDialogState(hwndDlg);
            return result;
        }
        default:
            return classProc(hwndDlg, msg, mp1, mp2);
    }
}

BOOL WinDismissDlg(HWND hwndDlg, ULONG ulResult) {
    DialogState* state = FindDialog(hwndDlg);
    if (state == nullptr) {
        return platform::Fail<BOOL>(PMERR_INVALID_HWND, FALSE);
    }
    state->dismissed = true;
    state->result = ulResult;
    WinShowWindow(hwndDlg, FALSE);
    WinPostMsg(hwndDlg, WM_NULL, nullptr, nullptr);
    return TRUE;
}

ULONG WinProcessDlg(HWND hwndDlg) {
    DialogState* state = FindDialog(hwndDlg);
    if (state == nullptr) return platform::Fail<ULONG>(PMERR_INVALID_HWND, DID_ERROR);
    if (!state->dismissed) ShowForInput(hwndDlg, *state);
    const HWND owner = WinQueryWindow(hwndDlg, QW_OWNER);
    const bool disableOwner = owner && WinIsWindowEnabled(owner);
    if (disableOwner) WinEnableWindow(owner, FALSE);
    const bool dismissed = RunModalLoop(hwndDlg);
    if (disableOwner && WinIsWindow(NULLHANDLE, owner)) WinEnableWindow(owner, TRUE);
    state = FindDialog(hwndDlg);
    return dismissed && state ? state->result : DID_ERROR;
}

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams) {
    HWND dialog = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
    if (!dialog) return DID_ERROR;
    const ULONG result = WinProcessDlg(dialog);
    WinDestroyWindow(dialog);
    return result;
}
