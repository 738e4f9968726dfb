// The host's early open of the user profile, and its list of settings not written.
#include "platform/prf_host.h"
#include "prf/UnwrittenSettings.h"
#include "prf/UserProfile.h"

namespace platform::prf {

ProfileOpening OpenUserProfile() {
    const ::prf::UserProfile::Opening opening = ::prf::UserProfile::Instance().Open();
    return ProfileOpening{opening.opened, opening.path.string(), opening.movedAsideTo.string()};
}

std::vector<UnwrittenSetting> UnwrittenSettings() {
    return ::prf::UnwrittenSettings::Instance().List();
}

}  // namespace platform::prf
