// Setting the calling thread's error information from the shell's calls, through platform::Fail.
#pragma once

#include "platform/win.h"
#include "platform/win_fail.h"

namespace platform::shell {

using platform::Fail;

// For the calls whose result is 0 or an error code.
inline ULONG FailWith(ULONG code) {
    return Fail<ULONG>(code, code);
}

}  // namespace platform::shell
