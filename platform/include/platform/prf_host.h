// The user profile as the desktop host sees it: opened at start-up rather than at first use, so that the
// host can tell the user where it lives, that a damaged file was kept aside, or that it cannot be opened;
// and, when it ends, which settings could not be written.
#pragma once

#include <string>
#include <vector>

namespace platform::prf {

struct ProfileOpening {
    bool opened = false;
    std::string path;          // the profile's file
    std::string movedAsideTo;  // where a file that was not a valid profile is kept; empty when none was
};

// Opens the user profile at the host's path (PrfSetUserProfilePath), the environment's or the default.
ProfileOpening OpenUserProfile();

// A setting whose last write failed: the profile was locked by another program past the wait, full, or
// read-only. An empty key stands for the whole application, deleted at once.
struct UnwrittenSetting {
    std::string application;
    std::string key;
    std::string failure;  // why, in the store's words ("database is locked")
};

// The settings of this process that are not in the profile as last written, oldest failure first. A later
// write of the same key that succeeds takes it off the list.
std::vector<UnwrittenSetting> UnwrittenSettings();

}  // namespace platform::prf
