#include "wps/BarThread.h"

#include "foundation/FailureReports.h"
#include "foundation/HeldBlocks.h"
#include "platform/dos_semaphore.h"
#include "platform/win.h"
#include "wps/BarLink.h"
#include "wps/ProcessWords.h"

namespace {

constexpr LONG kBarQueueSize = 100;
constexpr ULONG kUnwindFailedExitCode = 99;

// What the failure path must find after a jump back to the recovery point: kept in memory, not registers.
struct BarThreadState {
    HAB volatile hab = NULLHANDLE;
    HMQ volatile hmq = NULLHANDLE;
    WindowObject* volatile bar = nullptr;
};

// Forgets the bar before deleting it, so that a failure inside its destructor does not delete it twice.
void DeleteBar(BarThreadState& state) {
    WindowObject* bar = state.bar;
    state.bar = nullptr;
    delete bar;
}

void RunBar(BarThreadState& state, RecoveryRecord& record) {
    DosSetExceptionHandler(&record.resume.registration);
    state.hab = WinInitialize(0);
    state.hmq = WinCreateMsgQueue(state.hab, kBarQueueSize);
    WinCancelShutdown(state.hmq, TRUE);
    state.bar = NewBarWindow(hmodDravlen, hwndAgentGlobal);
    hwndBarGlobal = state.bar->Window();
    QMSG qmsg;
    while (WinGetMsg(state.hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(state.hab, &qmsg);
    DeleteBar(state);
    WinDestroyMsgQueue(state.hmq);
    WinTerminate(state.hab);
    DosUnsetExceptionHandler(&record.resume.registration);
}

// After a failure: report it, delete the bar if it was built, release the queue and PM, then the heap blocks
// that the abandoned frames still held. A failure on
// this path brings the thread back to the second record's point, which skips the rest.
void RecoverFromFailure(BarThreadState& state, const RecoveryRecord& failure, ULONG reportMsg) {
    RecoveryRecord second{{{nullptr, BarThreadExceptionHandler}, {}}, nullptr, nullptr};
    if (sigsetjmp(second.resume.resumePoint, 1) != 0) return;
    DosSetExceptionHandler(&second.resume.registration);
    WinPostMsg(hwndAgentGlobal, reportMsg, MPFROMP(failure.exceptionAddress), MPFROMP(failure.faultAddress));
    DeleteBar(state);
    WinDestroyMsgQueue(state.hmq);
    WinTerminate(state.hab);
    ReleaseBlocksHeldByThisThread();
    DosUnsetExceptionHandler(&second.resume.registration);
}

[[noreturn]] void EndBarThread(HEV hevBarEnded) {
    DosEnterCritSec();
    hwndBarGlobal = NULLHANDLE;
    DosPostEventSem(hevBarEnded);
    DosExit(EXIT_THREAD, 0);
}

}  // namespace

void BarThread(THREADARG hevBarEnded) {
    BarThreadState state;
    RecoveryRecord first{{{nullptr, BarThreadExceptionHandler}, {}}, nullptr, nullptr};
    if (const int reportMsg = sigsetjmp(first.resume.resumePoint, 1); reportMsg == 0)
        RunBar(state, first);
    else
        RecoverFromFailure(state, first, ULONG(reportMsg));
    EndBarThread(HEV(hevBarEnded));
}

ULONG BarThreadExceptionHandler(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration,
                                PCONTEXTRECORD, PVOID) {
    const FailureReport* failure = FailureReportForException(report->ExceptionNum);
    if (!failure || (report->fHandlerFlags & EH_UNWINDING)) return XCPT_CONTINUE_SEARCH;
    auto* record = reinterpret_cast<RecoveryRecord*>(registration);
    record->exceptionAddress = report->ExceptionAddress;
    record->faultAddress = report->ExceptionNum == XCPT_ACCESS_VIOLATION
                               ? reinterpret_cast<PVOID>(report->ExceptionInfo[1])
                               : nullptr;
    if (DosUnwindException(registration, nullptr, nullptr) != 0) DosExit(EXIT_PROCESS, kUnwindFailedExitCode);
    DosResumeAtPoint(&record->resume, int(failure->msg));
}
