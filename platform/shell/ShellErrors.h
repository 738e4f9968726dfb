// Setting the calling thread's error information from the shell's calls.
#pragma once

#include "platform/win.h"

namespace platform::shell {

// Records the window-manager error `code` for the calling thread and returns `result`.
template <typename T>
T Fail(ULONG code, T result) {
    WinSetErrorInfo(MAKEERRORID(SEVERITY_ERROR, code), 0);
    return result;
}

// For the calls whose result is 0 or an error code.
inline ULONG FailWith(ULONG code) {
    return Fail<ULONG>(code, code);
}

}  // namespace platform::shell
