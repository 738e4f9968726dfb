// How every platform service reports a failure: the calling thread's error information (what
// WinGetLastError and WinGetErrorInfo read) gets a window manager error code with error severity. The window
// manager, the profile, drawing, the controls, the shell and the test drivers all report through here.
#pragma once

#include "platform/types.h"

namespace platform {

// Sets the calling thread's error information to the error `code` (a PMERR_* code), severity error.
void ReportError(ULONG code);

// Reports `code` and returns `result`, so that a failing call can end with `return Fail(code, FALSE)`.
template <typename T>
T Fail(ULONG code, T result) {
    ReportError(code);
    return result;
}

}  // namespace platform
