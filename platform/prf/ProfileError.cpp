#include "prf/ProfileError.h"

namespace prf {

BOOL ReportFailure(ProfileError /*error*/) {
    // Nothing records the error yet: the window manager's error information is set here once it exists.
    return FALSE;
}

}  // namespace prf
