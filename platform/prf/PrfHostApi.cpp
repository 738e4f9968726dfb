// The host's early open of the user profile.
#include "platform/prf_host.h"
#include "prf/UserProfile.h"

namespace platform::prf {

ProfileOpening OpenUserProfile() {
    const ::prf::UserProfile::Opening opening = ::prf::UserProfile::Instance().Open();
    return ProfileOpening{opening.opened, opening.path.string(), opening.movedAsideTo.string()};
}

}  // namespace platform::prf
