// Help libraries: text files of panels, found by name in the folders of the module path (where the class
// libraries that name them are installed) or by a path. The format:
//
//     # a comment line
//     :panel 256 Title of the panel
//     Text of the panel; a line break in the file is a line break in the help window,
//     an empty line an empty line.
//     :link Color Palette
//     :panel 150 Next panel
//
// A ":link" line shows the rest of the line as a link: a click on it opens the desktop's object of that
// title, as a double click on its icon would. Lines before the first ":panel" and comment lines are ignored.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/types.h"

namespace platform::wps {

struct HelpPanel {
    std::string title;
    std::string text;
    // The lines of `text` (counted from 0) that are links; such a line is the title of the object it opens.
    std::set<std::size_t> linkLines;
};

using HelpLibrary = std::map<ULONG, HelpPanel>;

// The panels of the library file, or nothing when no such file is found.
std::optional<HelpLibrary> LoadHelpLibrary(const std::string& name);
HelpLibrary ParseHelpLibrary(const std::string& contents);

}  // namespace platform::wps
