// Dialog 300's procedure: builds the notebook and its pages, ends the dialog on Ok, Cancel or close, shows
// the help of the page on top, and deletes the pages and the record when the dialog goes.
#include "bar/BarWindow.h"
#include "foundation/CenterWindow.h"
#include "foundation/GuardedHeap.h"
#include "platform/win_dialogs.h"
#include "platform/win_notebook.h"
#include "platform/win_presparams.h"
#include "platform/win_system.h"
#include "settings/AboutPage.h"
#include "settings/GcpPage.h"
#include "settings/IgnorePage.h"
#include "settings/IndicatorPage.h"
#include "settings/KeysPage.h"
#include "settings/LocationPage.h"
#include "settings/SettingsNotebook.h"
#include "settings/TextPage.h"

namespace {

constexpr char kNotebookFont[] = "8.Helv";
// The widest of the tab texts, without its mnemonic marker.
constexpr char kWidestTab[] = "Indicator";

void StyleNotebook(HWND hwndNotebook) {
    WinSendMsg(hwndNotebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(ULONG(SYSCLR_FIELDBACKGROUND)),
               MPFROMSHORT(BKA_BACKGROUNDPAGECOLORINDEX));
    LONG textColor = SYSCLR_WINDOWSTATICTEXT;
    WinSetPresParam(hwndNotebook, PP_FOREGROUNDCOLORINDEX, sizeof textColor, &textColor);
    WinSetPresParam(hwndNotebook, PP_FONTNAMESIZE, sizeof kNotebookFont, const_cast<char*>(kNotebookFont));
    SetMajorTabSize(hwndNotebook, kWidestTab);
    // Page buttons one and a half times the size of a scroll bar's arrow.
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXHSCROLLARROW);
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
    WinSendMsg(hwndNotebook, BKM_SETDIMENSIONS, MPFROM2SHORT(USHORT(cx + cx / 2), USHORT(cy + cy / 2)),
               MPFROMSHORT(BKA_PAGEBUTTON));
}

// The pages in tab order; each goes to its own slot of the record.
void CreatePages(HWND hwnd, SettingsNotebook& record) {
    BarWindow* bar = record.bar;
    const HWND book = record.hwndNotebook;
    record.pLocation = new LocationPage(bar, hwnd, book);
    record.pText = new TextPage(bar, hwnd, book);
    record.pIndicator = new IndicatorPage(bar, hwnd, book);
    record.pKeys = new KeysPage(bar, hwnd, book);
    record.pIgnore = new IgnorePage(bar, hwnd, book);
    record.pGcp = new GcpPage(bar, hwnd, book);
    record.pAbout = new AboutPage(bar, hwnd, book);
}

MRESULT BuildDialog(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    auto* record = static_cast<SettingsNotebook*>(mp2);
    WinSetWindowPtr(hwnd, QWL_USER, record);
    record->bar->hwndSettings = hwnd;
    CenterWindow(hwnd);
    record->hwndNotebook = WinWindowFromID(hwnd, IDC_NOTEBOOK);
    StyleNotebook(record->hwndNotebook);
    CreatePages(hwnd, *record);
    return WinDefDlgProc(hwnd, WM_INITDLG, mp1, mp2);
}

void OnCommand(HWND hwnd, const SettingsNotebook& record, USHORT id) {
    if (id == DID_OK) ApplyAll(hwnd, record);
    if (id == DID_CANCEL) WinDismissDlg(hwnd, 0);
}

// The page on top names its help panel by its page data, the page's dialog id.
void ShowTopPageHelp(const SettingsNotebook& record) {
    const ULONG top = LONGFROMMR(
        WinSendMsg(record.hwndNotebook, BKM_QUERYPAGEID, nullptr, MPFROM2SHORT(BKA_TOP, BKA_MAJOR)));
    const ULONG panel =
        LONGFROMMR(WinSendMsg(record.hwndNotebook, BKM_QUERYPAGEDATA, MPFROMLONG(top), nullptr));
    record.bar->RequestHelp(panel);
}

void DestroyPages(HWND hwnd, SettingsNotebook* record) {
    for (NotebookPage* page : {record->pLocation, record->pIndicator, record->pKeys, record->pIgnore,
                               record->pGcp, record->pText, record->pAbout}) {
        delete page;
    }
    record->bar->hwndSettings = NULLHANDLE;
    WinSetWindowPtr(hwnd, QWL_USER, nullptr);
    MemFree(record);
}

}  // namespace

void ApplyAll(HWND hwnd, const SettingsNotebook& record) {
    for (NotebookPage* page :
         {record.pLocation, record.pIndicator, record.pKeys, record.pIgnore, record.pGcp, record.pText}) {
        if (page != nullptr) WinSendMsg(page->Window(), WM_APPLY_PAGE, nullptr, nullptr);
    }
    WinDismissDlg(hwnd, 1);
}

MRESULT SettingsDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) return BuildDialog(hwnd, mp1, mp2);
    auto* record = static_cast<SettingsNotebook*>(WinQueryWindowPtr(hwnd, QWL_USER));
    if (record == nullptr) return WinDefDlgProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_COMMAND:
            OnCommand(hwnd, *record, SHORT1FROMMP(mp1));
            return nullptr;
        case WM_CLOSE:
            ApplyAll(hwnd, *record);
            return nullptr;
        case WM_HELP:
            ShowTopPageHelp(*record);
            return nullptr;
        case WM_DESTROY:
            DestroyPages(hwnd, record);
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
