// Exceptions of the control program: per-thread chains of handlers, raised exceptions, unwinding and
// resumption, and the bridge that turns memory faults into exceptions.
//
// Each thread has a chain of registration records, newest first. An exception, raised with
// DosRaiseException or caused by a memory fault (SIGSEGV, SIGBUS) on any thread, is offered to the handlers
// of the faulting thread's chain in order; a fault runs the handlers on an alternate signal stack.
// A handler that takes the exception usually unwinds the handlers registered after its own record
// (DosUnwindException) and resumes its thread at the point saved in its record (DosResumeAtPoint).
// An exception that no handler takes ends the process as a crash would.
#pragma once

#include <csetjmp>

#include "platform/types.h"

// Exception numbers.
inline constexpr ULONG XCPT_ACCESS_VIOLATION = 0xC0000005;
inline constexpr ULONG XCPT_UNABLE_TO_GROW_STACK = 0x80010001;
inline constexpr ULONG XCPT_UNWIND = 0xC0000026;  // the report given to handlers when an unwind has none

// Handler results.
inline constexpr ULONG XCPT_CONTINUE_SEARCH = 0x00000000;
inline constexpr ULONG XCPT_CONTINUE_EXECUTION = 0xFFFFFFFF;

// fHandlerFlags of a report.
inline constexpr ULONG EH_NONCONTINUABLE = 0x01;
inline constexpr ULONG EH_UNWINDING = 0x02;
inline constexpr ULONG EH_NESTED_CALL = 0x10;

// ExceptionInfo[0] of an access violation: the kind of access.
inline constexpr ULONG XCPT_READ_ACCESS = 0;
inline constexpr ULONG XCPT_WRITE_ACCESS = 1;

inline constexpr ULONG EXCEPTION_MAXIMUM_PARAMETERS = 4;

// What happened. An access violation and a stack overflow carry two information words: the access kind
// and the accessed address.
struct EXCEPTIONREPORTRECORD {
    ULONG ExceptionNum;
    ULONG fHandlerFlags;
    EXCEPTIONREPORTRECORD* NestedExceptionReportRecord;
    PVOID ExceptionAddress;
    ULONG cParameters;
    std::uintptr_t ExceptionInfo[EXCEPTION_MAXIMUM_PARAMETERS];
};
using PEXCEPTIONREPORTRECORD = EXCEPTIONREPORTRECORD*;

// The machine state at a fault: the signal's ucontext_t, or null for a raised exception.
struct CONTEXTRECORD {
    void* machineContext;
};
using PCONTEXTRECORD = CONTEXTRECORD*;

struct EXCEPTIONREGISTRATIONRECORD;
using PEXCEPTIONREGISTRATIONRECORD = EXCEPTIONREGISTRATIONRECORD*;
using ERR = ULONG (*)(PEXCEPTIONREPORTRECORD, PEXCEPTIONREGISTRATIONRECORD, PCONTEXTRECORD, PVOID);

// One link of a thread's chain. It lives in the registering function's frame (or longer).
struct EXCEPTIONREGISTRATIONRECORD {
    PEXCEPTIONREGISTRATIONRECORD prev_structure;
    ERR ExceptionHandler;
};

// A registration record with a resume point. Save the point in the frame that must be resumed, with the
// signal mask, before registering the record:
//     RESUMERECORD rec{{nullptr, Handler}, {}};
//     if (int value = sigsetjmp(rec.resumePoint, 1)) { ...resumed with value... }
//     DosSetExceptionHandler(&rec.registration);
// A handler given `&rec.registration` finds the record again with ResumeRecordOf. Frames between the saved
// point and the handler are abandoned without running their destructors: keep objects that own something
// out of them.
struct RESUMERECORD {
    EXCEPTIONREGISTRATIONRECORD registration;
    sigjmp_buf resumePoint;
};
using PRESUMERECORD = RESUMERECORD*;

inline PRESUMERECORD ResumeRecordOf(PEXCEPTIONREGISTRATIONRECORD registration) {
    return reinterpret_cast<PRESUMERECORD>(registration);
}

// Puts `record` at the head of the calling thread's chain.
APIRET DosSetExceptionHandler(PEXCEPTIONREGISTRATIONRECORD record);

// Takes `record`, and every record registered after it, off the calling thread's chain.
APIRET DosUnsetExceptionHandler(PEXCEPTIONREGISTRATIONRECORD record);

// Offers `report` to the calling thread's handlers, newest first. Returns NO_ERROR when a handler answered
// XCPT_CONTINUE_EXECUTION. A null ExceptionAddress is filled with the caller's address.
APIRET DosRaiseException(PEXCEPTIONREPORTRECORD report);

// Calls every handler registered after `target` (newest first) with EH_UNWINDING set in the report and takes
// them off the chain; `target` stays. A null `report` is replaced by an XCPT_UNWIND report. `targetIP` must
// be null: this platform resumes only at saved points (DosResumeAtPoint), so the unwind returns to its
// caller. A null `target` unwinds the whole chain.
APIRET DosUnwindException(PEXCEPTIONREGISTRATIONRECORD target, PVOID targetIP, PEXCEPTIONREPORTRECORD report);

// Resumes the calling thread at the point saved in `record`, where sigsetjmp returns `value` (non-zero).
// The chain becomes what it was before the record was registered. Also valid from a handler running for a
// memory fault on the alternate signal stack. Does not return.
[[noreturn]] void DosResumeAtPoint(PRESUMERECORD record, int value);
