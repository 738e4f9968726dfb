/*
 * Runs a test's steps inside the modal loop of the real settings dialog and records what each page
 * changes when it applies. WithNotebook posts the menu command first and a message to a driver
 * window second, so the command opens the dialog and the dialog's own loop then delivers the
 * message that runs the steps. The steps reach pages by dialog id, which PageId turns into the
 * notebook's page id. RecordApplies puts a recording procedure on each page window, which reports
 * to the running fixture through a file-wide pointer held from SetUp to TearDown.
 */
#include "NotebookTest.h"

#include <map>

#include "RecordingWindow.h"
#include "bar/BarMessages.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_notebook.h"
#include "settings/NotebookPage.h"
#include "tasks/IgnoreList.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TextSettings.h"

namespace settingstest {

namespace {

constexpr ULONG kDriverId = 77;
constexpr ULONG kRunSteps = WM_USER + 100;
// Must match the dialog's title exactly, since FindSettingsDialog knows the dialog by nothing
// else.
constexpr char kSettingsTitle[] = "Dravlen - Settings";

NotebookTest* recordingTest = nullptr;
std::map<HWND, PFNWP> pageProcs;

MRESULT RecordingPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // The page's own procedure runs first, so the state noted below already includes this page's
    // changes. at() throws for a window that RecordApplies has not entered.
    const MRESULT result = pageProcs.at(hwnd)(hwnd, msg, mp1, mp2);
    if (msg == WM_APPLY_PAGE) recordingTest->NoteApplied(WinQueryWindowUShort(hwnd, QWS_ID));
    return result;
}

HWND FindSettingsDialog() {
    for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
        char text[64] = "";
        WinQueryWindowText(w, sizeof text, text);
        if (std::string_view(text) == kSettingsTitle) return w;
    }
    return NULLHANDLE;
}

}  // namespace

void NotebookTest::SetUp() {
    BarTest::SetUp();
    MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    recordingTest = this;
}

void NotebookTest::TearDown() {
    pageProcs.clear();
    recordingTest = nullptr;
    BarTest::TearDown();
}

void NotebookTest::ChooseSettings() {
    // Posted, not sent: a sent command would hold the caller inside the dialog's modal loop until
    // the notebook closed.
    WinPostMsg(bar->Window(), WM_COMMAND, MPFROMSHORT(IDM_SETTINGS), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

void NotebookTest::WithNotebook(const Steps& steps) {
    const HWND driver = testsupport::CreateRecorder(HWND_OBJECT, kDriverId, 0, 0, 0, 0, 0);
    bool ran = false;
    testsupport::SetHandler(driver, [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg != kRunSteps) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        ran = true;
        const HWND dialog = FindSettingsDialog();
        EXPECT_NE(dialog, NULLHANDLE) << "the notebook is open";
        if (dialog == NULLHANDLE) return MRESULT(nullptr);
        steps(dialog);
        // A dismissed dialog is hidden at once, so a visible one means the steps did not end it.
        // Without the dismissal, Settle below would never come back from the modal loop.
        if (WinIsWindowVisible(dialog)) {
            ADD_FAILURE() << "the steps left the notebook open";
            WinDismissDlg(dialog, 0);
        }
        return MRESULT(nullptr);
    });
    ChooseSettings();
    WinPostMsg(driver, kRunSteps, nullptr, nullptr);
    Settle();
    EXPECT_TRUE(ran);
    // The handler refers to locals of this call, so it has to go before they do.
    testsupport::SetHandler(driver, nullptr);
    WinDestroyWindow(driver);
    // Messages logged during the notebook are dropped here; steps that need them must take the log
    // themselves.
    log.Clear();
}

std::vector<ULONG> NotebookTest::PageIds(HWND dialog) {
    const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
    std::vector<ULONG> ids;
    ULONG id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, nullptr, MPFROM2SHORT(BKA_FIRST, 0)));
    while (id != 0) {
        ids.push_back(id);
        id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
    }
    return ids;
}

// Each page carries its dialog id as page data. Returns 0 when no page has `idDlg`.
ULONG NotebookTest::PageId(HWND dialog, ULONG idDlg) {
    const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
    for (ULONG id : PageIds(dialog)) {
        if (LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(id), nullptr)) == idDlg) return id;
    }
    return 0;
}

HWND NotebookTest::Page(HWND dialog, ULONG idDlg) {
    return HWNDFROMMP(WinSendMsg(WinWindowFromID(dialog, IDC_NOTEBOOK), BKM_QUERYPAGEWINDOWHWND,
                                 MPFROMLONG(PageId(dialog, idDlg)), nullptr));
}

void NotebookTest::TurnTo(HWND dialog, ULONG idDlg) {
    WinSendMsg(WinWindowFromID(dialog, IDC_NOTEBOOK), BKM_TURNTOPAGE, MPFROMLONG(PageId(dialog, idDlg)),
               nullptr);
}

void NotebookTest::Click(HWND dialog, ULONG idDlg, ULONG id) {
    WinSendMsg(WinWindowFromID(Page(dialog, idDlg), id), BM_CLICK, MPFROMLONG(TRUE), nullptr);
    Settle();
}

ULONG NotebookTest::Checked(HWND dialog, ULONG idDlg, ULONG id) {
    return SHORT1FROMMR(
        WinSendMsg(WinWindowFromID(Page(dialog, idDlg), id), BM_QUERYCHECK, nullptr, nullptr));
}

// Call once per opened dialog, before anything applies. A second call would save the recorder as
// the page's own procedure, and it would then call itself without end.
void NotebookTest::RecordApplies(HWND dialog) {
    const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
    for (ULONG id : PageIds(dialog)) {
        const HWND page = HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(id), nullptr));
        pageProcs[page] = WinSubclassWindow(page, RecordingPageProc);
    }
}

void NotebookTest::NoteApplied(ULONG page) {
    applied.push_back({page, bar->settings.taskListLocation, hook.location, hook.delay, hook.hotKeyFlags,
                       bar->Indicator()->Width(), bar->Ignored()->IgnoresInvisible(), bar->settings.fGCPMsg,
                       textSettings.clrText});
}

}  // namespace settingstest
