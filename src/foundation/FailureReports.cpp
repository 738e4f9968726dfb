/*
 * Both lookups scan the same constant table from the front and return a pointer into it, which the
 * caller must not free.
 */
#include "foundation/FailureReports.h"

const FailureReport* FailureReportForException(ULONG exceptionNum) {
    for (const FailureReport& report : kFailureReports) {
        if (report.exceptionNum == exceptionNum) return &report;
    }
    return nullptr;
}

const FailureReport* FailureReportForMessage(ULONG msg) {
    for (const FailureReport& report : kFailureReports) {
        if (report.msg == msg) return &report;
    }
    return nullptr;
}
