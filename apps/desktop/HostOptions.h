// The desktop host's command line: what it was asked to do, or why the request was refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Build { Warp, TwoX };
// Native: the X display's real desktop; NativeWayland: the Wayland compositor's.
enum class Presenter { Automatic, Window, Headless, Native, NativeWayland };

struct HostOptions {
    Build build = Build::Warp;
    long screenWidth = 1024;
    long screenHeight = 768;
    std::string profilePath;  // empty: the platform's default under the user's configuration folder
    Presenter presenter = Presenter::Automatic;
    std::string tourFolder;  // empty: a new folder under the current one
    std::string rexxScript;  // run through the embedded interpreter once the desktop is up
    bool release20 = false;  // also start the stand-in for release 2.0
    bool replace = false;    // native mode: take over from the bar running on the display
    std::string monitor;     // native mode: "primary", a name or an index; empty: the one kept
    std::string tasks;       // native mode: "all" or "monitor" (the bar's monitor's only); empty: as kept
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    std::optional<HostOptions> options;  // empty when the command line is refused
    std::string error;                   // why it was refused
};

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments);

// The text of --help, and the one-line hint printed after a refused command line.
std::string UsageText();
std::string UsageHint();
std::string VersionText();

}  // namespace host
