/*
 * Runs the desktop-side end of the bar view. Creation keeps the view record in the window word,
 * publishes the window in hwndAgentGlobal and starts the bar thread; later messages fetch the
 * record from the window word. A close request and a failure report both end in CloseBarView,
 * which releases the record and destroys the frame, so neither may be used afterwards.
 */
#include "wps/AgentWindow.h"

#include "foundation/ErrorBox.h"
#include "foundation/FailureReports.h"
#include "platform/dos_thread.h"
#include "platform/win.h"
#include "wps/AgentViewData.h"
#include "wps/BarThread.h"
#include "wps/CloseBarView.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"
#include "wps/ReportBarThreadFailure.h"

namespace {

// Asked for 60000 bytes; the platform rounds a thread's stack up to what its text drawing needs.
constexpr ULONG kBarThreadStack = 60000;

AgentViewData* ViewData(HWND hwnd) {
    return static_cast<AgentViewData*>(WinQueryWindowPtr(hwnd, QWL_USER));
}

HWND Frame(HWND hwnd) {
    return WinQueryWindow(hwnd, QW_PARENT);
}

MRESULT OnCreate(HWND hwnd, AgentViewData* data) {
    data->viewItem.handle = Frame(hwnd);
    WinSetWindowPtr(hwnd, QWL_USER, data);
    hwndAgentGlobal = hwnd;
    // The bar thread reads hwndAgentGlobal to build its bar and to post failure reports, so that
    // is set before the thread starts.
    if (DosCreateThread(&data->tidBar, BarThread, THREADARG(data->hevBarEnded), CREATE_READY | STACK_SPARSE,
                        kBarThreadStack) != 0)
        return MRFROMLONG(TRUE);
    fBarRunning = TRUE;
    if (!wpAddToObjUseList(data->somSelf, &data->useItem)) {
        ErrorBox("Error %x in wpAddToObjUseList", wpQueryError(data->somSelf));
        WinPostMsg(hwndBarGlobal, WM_QUIT, nullptr, nullptr);
        CloseBarView(hwnd, Frame(hwnd), data);
    }
    return 0;
}

// WM_QUIT goes only to the bar window; before the bar thread has built it the post counts as failed.
BOOL PostQuitToBar() {
    // Read once, so that the test and the post use the same handle even if the bar thread clears
    // hwndBarGlobal in between.
    const HWND bar = hwndBarGlobal;
    return bar ? WinPostMsg(bar, WM_QUIT, nullptr, nullptr) : FALSE;
}

// When the post fails the view stays open with its record intact; CloseBarView would wait for a
// thread that was never told to quit.
MRESULT OnClose(HWND hwnd) {
    if (PostQuitToBar())
        CloseBarView(hwnd, Frame(hwnd), ViewData(hwnd));
    else
        PmErrorBox("Error posting quit message to dravlen thread.");
    return 0;
}

MRESULT OnHelp(HWND hwnd, ULONG panel) {
    WPObject* somSelf = ViewData(hwnd)->somSelf;
    if (!wpDisplayHelp(somSelf, panel, kHelpLibrary))
        ErrorBox("Error %x in wpDisplayHelp.", wpQueryError(somSelf));
    return 0;
}

// Posts no WM_QUIT: after a failure the bar thread ends by itself, and CloseBarView waits for
// that.
MRESULT OnFailureReport(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ReportBarThreadFailure(msg, mp1, mp2);
    CloseBarView(hwnd, Frame(hwnd), ViewData(hwnd));
    return 0;
}

}  // namespace

MRESULT AgentWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            return OnCreate(hwnd, static_cast<AgentViewData*>(PVOIDFROMMP(mp1)));
        case WM_CLOSE:
            return OnClose(hwnd);
        case BM_HELP:
            return OnHelp(hwnd, LONGFROMMP(mp1));
        default:
            if (FailureReportForMessage(msg)) return OnFailureReport(hwnd, msg, mp1, mp2);
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}
