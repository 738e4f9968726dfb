// Where the user profile's file lives.
#pragma once

#include <filesystem>

namespace prf {

// The host's path when it set one, else the environment variable DRAVLEN_PROFILE, else
// $XDG_CONFIG_HOME/dravlen/user-profile.db with ~/.config for an unset XDG_CONFIG_HOME.
std::filesystem::path ResolveProfilePath(const std::filesystem::path& hostPath);

// Creates the folders that hold `path` (mode 0700); false when they cannot be made.
bool CreateProfileFolders(const std::filesystem::path& path);

// Creates an empty profile file (mode 0600; SQLite would follow the umask) when there is none; false when
// it cannot be made.
bool CreateProfileFile(const std::filesystem::path& path);

}  // namespace prf
