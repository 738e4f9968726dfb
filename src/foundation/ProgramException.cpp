#include "foundation/ProgramException.h"

#include "platform/dos_exception.h"

void RaiseProgramException(ULONG code) {
    // Handler flags 0, no nested record, no address of our own (the platform fills in the caller's), no
    // parameters.
    EXCEPTIONREPORTRECORD report{};
    report.ExceptionNum = code;
    DosRaiseException(&report);
}
