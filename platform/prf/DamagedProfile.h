// A file that is not a valid profile is kept for the user, never overwritten: it is moved aside.
#pragma once

#include <filesystem>

namespace prf {

// Renames `path` (with SQLite's journal and log files beside it) to "<name>.damaged-<UTC time>", adding a
// number when that name is taken. Returns the new name; empty when the file cannot be moved.
std::filesystem::path MoveDamagedProfileAside(const std::filesystem::path& path);

}  // namespace prf
