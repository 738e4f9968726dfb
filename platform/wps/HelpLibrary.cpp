// Reading help library files.
#include "wps/HelpLibrary.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace platform::wps {
namespace {

constexpr char kModulePathVariable[] = "DRAVLEN_MODULE_PATH";
constexpr std::string_view kPanelTag = ":panel ";
constexpr std::string_view kLinkTag = ":link ";

// A name with a slash is returned as it is, without a check. Other names are tried in the
// colon-separated folders, in order, and the first readable file wins; an empty result means none
// was found.
std::string FindLibraryFile(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* searchPath = std::getenv(kModulePathVariable);
    std::stringstream folders(searchPath ? searchPath : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), R_OK) == 0) return candidate;
    }
    return {};
}

std::size_t LineCount(const std::string& text) {
    return std::size_t(std::count(text.begin(), text.end(), '\n'));
}

// Drops the line breaks at the end of a panel's text.
void TrimEnd(std::string& text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
}

}  // namespace

HelpLibrary ParseHelpLibrary(const std::string& contents) {
    HelpLibrary panels;
    // The pointer stays valid while panels are added, because std::map does not move its elements.
    HelpPanel* current = nullptr;
    std::stringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) continue;
        if (line.starts_with(kPanelTag)) {
            if (current) TrimEnd(current->text);
            char* titleStart = nullptr;
            // For ":panel 256 Title" this yields 256 and leaves titleStart at " Title". Without
            // digits the id is 0 and the title is the rest of the line.
            const ULONG id = std::strtoul(line.c_str() + kPanelTag.size(), &titleStart, 10);
            std::string_view title(titleStart);
            while (title.starts_with(' ')) title.remove_prefix(1);
            // A repeated id reuses the entry, and the later panel replaces the earlier one.
            current = &panels[id];
            *current = HelpPanel{std::string(title), {}, {}};
        } else if (current) {
            const bool isLink = line.starts_with(kLinkTag);
            if (isLink) current->linkLines.insert(LineCount(current->text));
            current->text += (isLink ? line.substr(kLinkTag.size()) : line) + "\n";
        }
    }
    if (current) TrimEnd(current->text);
    return panels;
}

std::optional<HelpLibrary> LoadHelpLibrary(const std::string& name) {
    const std::string path = FindLibraryFile(name);
    std::ifstream file(path);
    // A file without panels still gives a library, though an empty one; nullopt is for a file that
    // cannot be found or opened.
    if (path.empty() || !file) return std::nullopt;
    std::stringstream contents;
    contents << file.rdbuf();
    return ParseHelpLibrary(contents.str());
}

}  // namespace platform::wps
