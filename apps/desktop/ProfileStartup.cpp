#include "ProfileStartup.h"

#include <cstdio>

#include "platform/prf.h"
#include "platform/prf_host.h"

namespace host {

bool OpenProfile(const std::string& profilePath) {
    PrfSetUserProfilePath(profilePath.empty() ? nullptr : profilePath.c_str());
    const platform::prf::ProfileOpening opening = platform::prf::OpenUserProfile();
    if (!opening.movedAsideTo.empty()) {
        std::fprintf(stderr,
                     "dravlen-desktop: %s was not a valid user profile: it is kept as %s and a new profile "
                     "was made\n",
                     opening.path.c_str(), opening.movedAsideTo.c_str());
    }
    if (!opening.opened) {
        std::fprintf(stderr, "dravlen-desktop: cannot open the user profile %s\n", opening.path.c_str());
        return false;
    }
    std::fprintf(stderr, "dravlen-desktop: user profile %s\n", opening.path.c_str());
    return true;
}

}  // namespace host
