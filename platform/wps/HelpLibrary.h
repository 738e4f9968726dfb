// Help libraries: text files of panels, found by name in the folders of the module path (where the class
// libraries that name them are installed) or by a path. The format:
//
//     # a comment line
//     :panel 256 Title of the panel
//     Text of the panel; a line break in the file is a line break in the help window,
//     an empty line an empty line.
//     :panel 150 Next panel
//
// Lines before the first ":panel" and comment lines are ignored.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/types.h"

namespace platform::wps {

struct HelpPanel {
    std::string title;
    std::string text;
};

using HelpLibrary = std::map<ULONG, HelpPanel>;

// The panels of the library file, or nothing when no such file is found.
std::optional<HelpLibrary> LoadHelpLibrary(const std::string& name);
HelpLibrary ParseHelpLibrary(const std::string& contents);

}  // namespace platform::wps
