#include "prf/ProfileError.h"

#include "platform/prf.h"
#include "platform/win.h"
#include "platform/win_fail.h"

namespace prf {
namespace {

ULONG ErrorCode(ProfileError error) {
    switch (error) {
        case ProfileError::InvalidHandle:
            return PMERR_INVALID_INI_FILE_HANDLE;
        case ProfileError::InvalidParameter:
            return PMERR_INVALID_PARAMETERS;
        case ProfileError::KeyNotFound:
            return PMERR_INI_KEY_NOT_FOUND;
        case ProfileError::Unavailable:
        case ProfileError::None:
            break;
    }
    return PMERR_INI_FILE_UNAVAILABLE;
}

}  // namespace

BOOL ReportFailure(ProfileError error) {
    return platform::Fail<BOOL>(ErrorCode(error), FALSE);
}

}  // namespace prf
