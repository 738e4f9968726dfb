#include "ProgramExceptionCatcher.h"

#include "platform/dos_exception.h"

namespace {

thread_local ULONG caught;

bool IsProgramException(ULONG number) {
    return (number & 0xFFFF0000) == 0xE0030000;
}

ULONG TakeProgramException(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration,
                           PCONTEXTRECORD, PVOID) {
    if ((report->fHandlerFlags & EH_UNWINDING) || !IsProgramException(report->ExceptionNum)) {
        return XCPT_CONTINUE_SEARCH;
    }
    caught = report->ExceptionNum;
    DosUnwindException(registration, nullptr, report);
    DosResumeAtPoint(ResumeRecordOf(registration), 1);
}

}  // namespace

ULONG ProgramExceptionRaisedBy(const std::function<void()>& body) {
    RESUMERECORD record{{nullptr, TakeProgramException}, {}};
    caught = 0;
    if (sigsetjmp(record.resumePoint, 1) != 0) return caught;
    DosSetExceptionHandler(&record.registration);
    body();
    DosUnsetExceptionHandler(&record.registration);
    return 0;
}
