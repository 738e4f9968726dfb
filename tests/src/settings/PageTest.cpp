/*
 * Sets up the windows a page test needs and drives pages and their dialogs by messages. The
 * fixture owns the pages a test makes: TearDown deletes those still listed while the notebook and
 * its parent window exist, and only then destroys the windows. DuringDialog has to be called
 * before the dialog is started, because starting it blocks the test; the posted message waits in
 * the queue until the dialog's modal loop delivers it.
 */
#include "PageTest.h"

#include <algorithm>
#include <memory>

#include "RecordingWindow.h"
#include "platform/win_controls.h"
#include "platform/win_notebook.h"

namespace pagestest {

namespace {

constexpr ULONG kSettingsId = 300;
constexpr ULONG kDriverId = 2;
constexpr ULONG kDriveStep = WM_USER + 50;
constexpr int kDriverTries = 100;

}  // namespace

void PageTest::SetUp() {
    BarTest::SetUp();
    hwndSettings = testsupport::CreateRecorder(HWND_DESKTOP, kSettingsId, 100, 100, 520, 420);
    hwndNotebook = WinCreateWindow(hwndSettings, WC_NOTEBOOK, "", WS_VISIBLE | BKS_MAJORTABRIGHT, 8, 4, 500,
                                   400, hwndSettings, HWND_TOP, IDC_NOTEBOOK, nullptr, nullptr);
    hwndDriver = testsupport::CreateRecorder(HWND_OBJECT, kDriverId, 0, 0, 0, 0, 0);
    log.Clear();
}

void PageTest::TearDown() {
    for (NotebookPage* page : pages) delete page;
    pages.clear();
    testsupport::SetHandler(hwndDriver, nullptr);
    WinDestroyWindow(hwndDriver);
    WinDestroyWindow(hwndSettings);
    BarTest::TearDown();
}

void PageTest::DeletePage(NotebookPage& page) {
    // Taken off the list first, or TearDown would delete the page a second time.
    std::erase(pages, &page);
    delete &page;
}

void PageTest::ApplyPage(NotebookPage& page) {
    WinSendMsg(page.Window(), WM_APPLY_PAGE, nullptr, nullptr);
}

// The driver looks for the dialog each time its message comes, and posts itself again until the dialog
// shows (a bounded number of times, so a dialog that never opens fails the test instead of hanging it).
void PageTest::DuringDialog(ULONG idDialog, std::function<void(HWND)> step) {
    // The handler outlives this call, so it copies what it captures, and the count is shared
    // because a copied int would be const inside the lambda. With 100 tries it looks 100 times and
    // posts itself again 99 times.
    auto triesLeft = std::make_shared<int>(kDriverTries);
    testsupport::SetHandler(hwndDriver, [=](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg != kDriveStep) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        if (const HWND dialog = TopLevelWithId(idDialog)) {
            step(dialog);
        } else if (--*triesLeft > 0) {
            WinPostMsg(hwnd, kDriveStep, nullptr, nullptr);
        } else {
            ADD_FAILURE() << "dialog " << idDialog << " never showed";
        }
        return MRESULT(nullptr);
    });
    WinPostMsg(hwndDriver, kDriveStep, nullptr, nullptr);
}

HWND PageTest::TopLevelWithId(ULONG id) {
    for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP); w != NULLHANDLE; w = WinQueryWindow(w, QW_NEXT)) {
        // Hidden windows are passed over, so a dialog that exists but does not show yet counts as
        // not found.
        if (WinQueryWindowUShort(w, QWS_ID) == id && WinIsWindowVisible(w)) return w;
    }
    return NULLHANDLE;
}

HWND PageTest::Control(const NotebookPage& page, ULONG id) const {
    return WinWindowFromID(page.Window(), id);
}

LONG PageTest::Send(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return LONG(LONGFROMMR(WinSendMsg(hwnd, msg, mp1, mp2)));
}

}  // namespace pagestest
