// A file that is not a valid profile is kept for the user, never overwritten: it is moved aside.
#pragma once

#include <filesystem>

namespace prf {

// Renames `path` (with SQLite's journal and log files beside it) to "<name>.damaged-<UTC time>", adding a
// number when that name is taken, and says so on standard error. False when it cannot be moved.
bool MoveDamagedProfileAside(const std::filesystem::path& path);

}  // namespace prf
