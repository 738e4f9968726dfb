// Which monitor native mode puts the bar on, and whether the bar lists the tasks of that monitor only. The
// choices are the host's, not the bar's: they are kept in the user profile under the host's own
// application, so that a `--monitor` or `--tasks` given once holds at later starts.
#pragma once

#include <string>

namespace host {

inline constexpr char kHostProfileApp[] = "DravlenDesktop";
inline constexpr char kMonitorKey[] = "Monitor";
inline constexpr char kDefaultMonitor[] = "primary";
inline constexpr char kTasksKey[] = "Tasks";
inline constexpr char kAllTasks[] = "all";
inline constexpr char kMonitorTasks[] = "monitor";

// The monitor asked for (kept in the profile for the next start), or when none was asked for the one
// kept there, or the primary monitor. Call with the profile open.
std::string ChosenMonitor(const std::string& asked);
// The same for the tasks listed: kAllTasks or kMonitorTasks (the default: all).
std::string ChosenTasks(const std::string& asked);

}  // namespace host
