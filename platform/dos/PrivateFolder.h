// A folder that only the user can reach, for files other users must not plant or replace.
#pragma once

#include <string>

namespace platform::dos {

// Makes `path` (mode 0700) when it is missing. True when it is then a folder itself (not a link to one),
// owned by the user, with no access for group or others.
bool MakePrivateFolder(const std::string& path);

}  // namespace platform::dos
