// A program's icon from its application id, through freedesktop.org's desktop entries and icon themes:
// the entry <id>.desktop under the data folders' applications/ gives an Icon= name (or a file), which the
// icon theme (hicolor, then the pixmaps folder) resolves to a PNG image at the size nearest 32 pixels (64
// at device scale 2).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::shell {

// The data folders in the order they are searched: $XDG_DATA_HOME (or ~/.local/share), then
// $XDG_DATA_DIRS (or /usr/local/share and /usr/share).
std::vector<std::filesystem::path> DataFolders();

// The image file for application id `appId` among `dataFolders`, none when neither its desktop entry nor
// the icon theme has one.
std::optional<std::filesystem::path> AppIconFile(const std::string& appId,
                                                 const std::vector<std::filesystem::path>& dataFolders);

// A new icon (the caller owns it) for `appId`, 0 when none is found or its image cannot be read.
HPOINTER AppIcon(const std::string& appId);

}  // namespace platform::shell
