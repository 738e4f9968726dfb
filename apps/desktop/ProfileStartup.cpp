#include "ProfileStartup.h"

#include <errno.h>

#include <cstdio>

#include "platform/prf.h"
#include "platform/prf_host.h"

namespace host {

bool OpenProfile(const std::string& profilePath) {
    PrfSetUserProfilePath(profilePath.empty() ? nullptr : profilePath.c_str());
    const platform::prf::ProfileOpening opening = platform::prf::OpenUserProfile();
    if (!opening.movedAsideTo.empty()) {
        std::fprintf(stderr,
                     "%s: %s was not a valid user profile: it is kept as %s and a new profile "
                     "was made\n",
                     program_invocation_short_name, opening.path.c_str(), opening.movedAsideTo.c_str());
    }
    if (!opening.opened) {
        std::fprintf(stderr, "%s: cannot open the user profile %s\n", program_invocation_short_name,
                     opening.path.c_str());
        return false;
    }
    std::fprintf(stderr, "%s: user profile %s\n", program_invocation_short_name, opening.path.c_str());
    return true;
}

}  // namespace host
