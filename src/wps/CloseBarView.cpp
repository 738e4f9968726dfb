#include "wps/CloseBarView.h"

#include "foundation/ErrorBox.h"
#include "foundation/FailureReports.h"
#include "platform/dos_thread.h"
#include "platform/win.h"
#include "wps/KilledBarThread.h"
#include "wps/ProcessWords.h"
#include "wps/ReportBarThreadFailure.h"

namespace {

// A bar thread that does not end in time is killed, unless it posted the semaphore meanwhile. Its bar is
// then not deleted: the hooks stay and the settings of this run are not written. The killed thread is
// remembered until it has ended, so that no second bar opens beside it.
void WaitForBarThread(const AgentViewData& data) {
    if (WinWaitEventSem(data.hevBarEnded, kBarThreadEndTimeout) == 0) return;
    ErrorBox("Timeout error while waiting for dravlen thread to terminate.");
    ULONG postCount = 0;
    DosQueryEventSem(data.hevBarEnded, &postCount);
    if (postCount != 0) return;
    DosKillThread(data.tidBar);
    RememberKilledBarThread(data.tidBar);
}

// A report the bar thread posted while the agent was already closing.
void ShowQueuedFailureReport(HWND hwndAgent) {
    QMSG qmsg;
    if (WinPeekMsg(WinQueryAnchorBlock(hwndAgent), &qmsg, hwndAgent, WM_REPORT_ACCESS_VIOLATION,
                   WM_REPORT_STACK_OVERFLOW, PM_REMOVE))
        ReportBarThreadFailure(qmsg.msg, qmsg.mp1, qmsg.mp2);
}

void RemoveView(AgentViewData* data) {
    WPObject* somSelf = data->somSelf;
    if (!wpDeleteFromObjUseList(somSelf, &data->useItem)) {
        ErrorBox("Error %x in wpDeleteFromObjUseList", wpQueryError(somSelf));
        return;
    }
    if (!wpFreeMem(somSelf, reinterpret_cast<PBYTE>(data)))
        ErrorBox("Error %x in wpFreeMem", wpQueryError(somSelf));
}

}  // namespace

void CloseBarView(HWND hwndAgent, HWND hwndFrame, AgentViewData* data) {
    WaitForBarThread(*data);
    ShowQueuedFailureReport(hwndAgent);
    fBarRunning = FALSE;
    DosCloseEventSem(data->hevBarEnded);
    RemoveView(data);
    if (!WinPostMsg(hwndAgent, WM_QUIT, nullptr, nullptr)) PmErrorBox("Error posting quit to agent window.");
    if (!WinDestroyWindow(hwndFrame)) PmErrorBox("Error destroying frame window.");
}
