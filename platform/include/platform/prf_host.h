// The user profile as the desktop host sees it: opened at start-up rather than at first use, so that the
// host can tell the user where it lives, that a damaged file was kept aside, or that it cannot be opened.
#pragma once

#include <string>

namespace platform::prf {

struct ProfileOpening {
    bool opened = false;
    std::string path;          // the profile's file
    std::string movedAsideTo;  // where a file that was not a valid profile is kept; empty when none was
};

// Opens the user profile at the host's path (PrfSetUserProfilePath), the environment's or the default.
ProfileOpening OpenUserProfile();

}  // namespace platform::prf
