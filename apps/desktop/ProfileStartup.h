// Opens the user profile before anything else starts, and tells the user about it: where it is, that a
// damaged file was kept aside and a fresh profile made, or that it cannot be opened.
#pragma once

#include <string>

namespace host {

// Uses `profilePath` (empty: the platform's default under the user's configuration folder). Writes what
// happened to standard error; false when the profile cannot be opened (nothing was changed then).
bool OpenProfile(const std::string& profilePath);

}  // namespace host
