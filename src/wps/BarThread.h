// The bar thread: a PM thread with a queue of 100 messages, excluded from system shutdown, that builds the
// BarWindow and runs its message loop until WM_QUIT. A failure on it (an access violation, a stack
// overflow, or one of the guarded heap's program exceptions) is caught by BarThreadExceptionHandler, which
// resumes the thread at its recovery point: the thread reports the failure to the agent window
// (WM_USER+11 to WM_USER+15), deletes the bar all the same and ends. In every case it ends inside a
// critical section that clears hwndBarGlobal and posts the end semaphore, so that whoever waits on the
// semaphore resumes only after the thread has ended.
#pragma once

#include "platform/dos_exception.h"
#include "platform/dos_thread.h"

// A registration record with its resume point, followed by the addresses of the failure it caught.
struct RecoveryRecord {
    RESUMERECORD resume;
    PVOID exceptionAddress;
    PVOID faultAddress;  // the accessed address of an access violation, else null
};

// The thread procedure; the argument is the end semaphore (HEV).
void BarThread(THREADARG hevBarEnded);

// For the five failures of FailureReports.h: stores the addresses in the record, unwinds the handlers
// registered after it and resumes the thread at the record's point with the report message. Any other
// exception: XCPT_CONTINUE_SEARCH.
ULONG BarThreadExceptionHandler(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration,
                                PCONTEXTRECORD context, PVOID dispatcherContext);
