// Exception handler chains, raising, unwinding and resuming.
#include <csetjmp>
#include <cstdlib>

#include "dos/ExceptionChain.h"
#include "dos/SignalBridge.h"
#include "dos/ThreadObservers.h"
#include "platform/dos_errors.h"
#include "platform/dos_exception.h"

using platform::dos::ExceptionChain;

APIRET DosSetExceptionHandler(PEXCEPTIONREGISTRATIONRECORD record) {
    if (!record || !record->ExceptionHandler) return ERROR_INVALID_PARAMETER;
    platform::dos::SignalBridge::PrepareThread();
    // The record links to the old head before it becomes the head. It stays the caller's memory
    // and must remain valid while it is in the chain.
    record->prev_structure = ExceptionChain::Head();
    ExceptionChain::SetHead(record);
    platform::dos::NoteRegistered(record);
    return NO_ERROR;
}

APIRET DosUnsetExceptionHandler(PEXCEPTIONREGISTRATIONRECORD record) {
    if (!record || !ExceptionChain::Contains(record)) return ERROR_INVALID_PARAMETER;
    // Records registered after this one leave the chain with it: with C, B, A from the head,
    // unsetting B leaves only A.
    ExceptionChain::SetHead(record->prev_structure);
    platform::dos::NoteUnregistered(record);
    return NO_ERROR;
}

APIRET DosRaiseException(PEXCEPTIONREPORTRECORD report) {
    if (!report || report->cParameters > EXCEPTION_MAXIMUM_PARAMETERS) return ERROR_INVALID_PARAMETER;
    // A report without an address gets the place DosRaiseException was called from.
    if (!report->ExceptionAddress) report->ExceptionAddress = __builtin_return_address(0);
    CONTEXTRECORD context{nullptr};
    if (ExceptionChain::Dispatch(report, &context) == XCPT_CONTINUE_EXECUTION) return NO_ERROR;
    // Nobody took it: end as an unhandled fault would.
    std::abort();
}

APIRET DosUnwindException(PEXCEPTIONREGISTRATIONRECORD target, PVOID targetIP,
                          PEXCEPTIONREPORTRECORD report) {
    // A null target is allowed and unwinds the whole chain; a targetIP is refused.
    if (targetIP || (target && !ExceptionChain::Contains(target))) return ERROR_INVALID_PARAMETER;
    EXCEPTIONREPORTRECORD unwind{};
    unwind.ExceptionNum = XCPT_UNWIND;
    ExceptionChain::Unwind(target, report ? report : &unwind);
    return NO_ERROR;
}

void DosResumeAtPoint(PRESUMERECORD record, int value) {
    platform::dos::NoteResuming(&record->registration);
    ExceptionChain::ResetForResume(&record->registration);
    // sigsetjmp returns 0 on its first, direct pass, so a value of 0 becomes 1 to keep a resume
    // distinguishable from it.
    siglongjmp(record->resumePoint, value != 0 ? value : 1);
}
