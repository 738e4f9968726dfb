// Why a profile call failed, and the one place where a failure is reported.
#pragma once

#include "platform/types.h"

namespace prf {

enum class ProfileError {
    None,
    InvalidHandle,     // not HINI_USERPROFILE or HINI_PROFILE
    InvalidParameter,  // a required name or buffer is missing
    KeyNotFound,       // no such application or key
    Unavailable,       // the profile could not be opened, read or written
};

// Sets the calling thread's error information to the code of `error` and returns FALSE, so that a profile
// call can end with `return ReportFailure(...)`.
BOOL ReportFailure(ProfileError error);

}  // namespace prf
