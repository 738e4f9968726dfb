// The message box for a failure report of the bar thread (WM_USER+11 to WM_USER+15, FailureReports.h).
// The access violation and stack overflow reports name the module, object (counted from 1) and offset
// that hold the exception address.
#pragma once

#include "platform/types.h"

void ReportBarThreadFailure(ULONG msg, MPARAM exceptionAddress, MPARAM faultAddress);
