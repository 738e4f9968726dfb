#include "settings/NotebookPage.h"

#include "bar/BarWindow.h"
#include "platform/win_dialogs.h"
#include "platform/win_notebook.h"

NotebookPage::NotebookPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook, ULONG idDlg, PCSZ tabText,
                           PCSZ statusText)
    : hwndDialog(hwndDialog), hwndNotebook(hwndNotebook), pageId(0), bar(bar) {
    Load(hwndDialog, hwndDialog, bar->ResourceModule(), idDlg);
    pageId = LONGFROMMR(WinSendMsg(hwndNotebook, BKM_INSERTPAGE, nullptr,
                                   MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE | BKA_STATUSTEXTON, BKA_LAST)));
    WinSendMsg(hwndNotebook, BKM_SETTABTEXT, MPFROMLONG(pageId), MPFROMP(tabText));
    if (statusText != nullptr)
        WinSendMsg(hwndNotebook, BKM_SETSTATUSLINETEXT, MPFROMLONG(pageId), MPFROMP(statusText));
    WinSendMsg(hwndNotebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(pageId), MPFROMHWND(hwnd));
    WinSendMsg(hwndNotebook, BKM_SETPAGEDATA, MPFROMLONG(pageId), MPFROMLONG(idDlg));
}

NotebookPage::~NotebookPage() {
    const HAB hab = WinQueryAnchorBlock(HWND_DESKTOP);
    if (WinIsWindow(hab, hwnd) && WinIsWindow(hab, hwndNotebook))
        WinSendMsg(hwndNotebook, BKM_DELETEPAGE, MPFROMLONG(pageId), MPFROMSHORT(BKA_SINGLE));
}

MRESULT NotebookPage::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_COMMAND: {
            const USHORT id = SHORT1FROMMP(mp1);
            if (id == DID_OK || id == DID_CANCEL) WinPostMsg(hwndDialog, msg, mp1, mp2);
            return nullptr;
        }
        case WM_HELP:
            WinPostMsg(hwndDialog, msg, mp1, mp2);
            return nullptr;
        case WM_APPLY_PAGE:
            Apply();
            return nullptr;
    }
    return DialogObject::DialogProc(msg, mp1, mp2);
}

void NotebookPage::Apply() {}
