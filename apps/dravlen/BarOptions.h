// The command line of `dravlen`: run the bar, or send a command to the one running on the display.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bar_program {

enum class Action { Run, OpenSettings, Quit, ListMonitors, CycleForward, CycleBackward, Help, Version };
// Which desktop the bar runs on: chosen from the environment, or forced.
enum class Backend { Automatic, X11, Wayland };

struct BarOptions {
    Action action = Action::Run;
    Backend backend = Backend::Automatic;
    bool replace = false;     // take over from a running bar
    std::string profilePath;  // empty: the platform's default under the user's configuration folder
    std::string monitor;      // "primary", a name or an index; empty: the one kept in the profile
    std::string tasks;        // "all" or "monitor"; empty: as kept in the profile
};

struct ParsedBarOptions {
    std::optional<BarOptions> options;  // empty when the command line is refused
    std::string error;                  // why it was refused
};

ParsedBarOptions ParseBarOptions(const std::vector<std::string>& arguments);

std::string BarUsageText();
std::string BarUsageHint();
std::string BarVersionText();

}  // namespace bar_program
