// Which monitor native mode puts the bar on. The choice is the host's, not the bar's: it is kept in the
// user profile under the host's own application, so that a `--monitor` given once holds at later starts.
#pragma once

#include <string>

namespace host {

inline constexpr char kHostProfileApp[] = "DravlenDesktop";
inline constexpr char kMonitorKey[] = "Monitor";
inline constexpr char kDefaultMonitor[] = "primary";

// The monitor asked for (kept in the profile for the next start), or when none was asked for the one
// kept there, or the primary monitor. Call with the profile open.
std::string ChosenMonitor(const std::string& asked);

}  // namespace host
