#include "shell/AppIcons.h"

#include <cairo.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gpi/DeviceScale.h"
#include "gpi/Pointers.h"

namespace platform::shell {
namespace {

namespace fs = std::filesystem;

// hicolor's folders of fixed-size application icons, the nearest to 32 pixels first (of two as near,
// the larger: shrinking keeps more detail than enlarging); at device scale 2, the nearest to 64.
constexpr std::array<const char*, 8> kThemeSizes = {"32x32",   "48x48",   "24x24", "64x64",
                                                    "128x128", "256x256", "22x22", "16x16"};
constexpr std::array<const char*, 8> kThemeSizesScaled = {"64x64", "128x128", "48x48", "256x256",
                                                          "32x32", "24x24",   "22x22", "16x16"};

std::vector<fs::path> SplitFolders(const char* value, const char* fallback) {
    std::vector<fs::path> folders;
    std::stringstream list(value != nullptr && *value != '\0' ? value : fallback);
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty()) folders.emplace_back(folder);
    return folders;
}

// The Icon= key of the [Desktop Entry] group of `entry`; empty when it has none.
std::string IconKeyOf(const fs::path& entry) {
    std::ifstream in(entry);
    bool inEntryGroup = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('[')) inEntryGroup = line == "[Desktop Entry]";
        if (inEntryGroup && line.starts_with("Icon=")) return line.substr(5);
    }
    return {};
}

std::string DesktopEntryIcon(const std::string& appId, const std::vector<fs::path>& dataFolders) {
    for (const fs::path& folder : dataFolders) {
        const fs::path entry = folder / "applications" / (appId + ".desktop");
        if (fs::is_regular_file(entry)) return IconKeyOf(entry);
    }
    return {};
}

std::optional<fs::path> ThemeIcon(const std::string& name, const std::vector<fs::path>& dataFolders) {
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    const std::string file = name + ".png";
    for (const char* size : gpi::DeviceScale() > 1 ? kThemeSizesScaled : kThemeSizes)
        for (const fs::path& folder : dataFolders)
            if (const fs::path icon = folder / "icons/hicolor" / size / "apps" / file;
                fs::is_regular_file(icon))
                return icon;
    for (const fs::path& folder : dataFolders)
        if (const fs::path icon = folder / "pixmaps" / file; fs::is_regular_file(icon)) return icon;
    return std::nullopt;
}

}  // namespace

std::vector<fs::path> DataFolders() {
    std::vector<fs::path> folders;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && *home != '\0') {
        folders.emplace_back(home);
    } else if (const char* user = std::getenv("HOME"); user != nullptr && *user != '\0') {
        folders.push_back(fs::path(user) / ".local/share");
    }
    for (fs::path& folder : SplitFolders(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
        folders.push_back(std::move(folder));
    return folders;
}

std::optional<fs::path> AppIconFile(const std::string& appId, const std::vector<fs::path>& dataFolders) {
    if (appId.empty() || appId.find('/') != std::string::npos) return std::nullopt;
    const std::string icon = DesktopEntryIcon(appId, dataFolders);
    if (fs::path(icon).is_absolute() && fs::path(icon).extension() == ".png" && fs::is_regular_file(icon))
        return fs::path(icon);
    if (auto file = ThemeIcon(icon, dataFolders)) return file;
    return ThemeIcon(appId, dataFolders);
}

HPOINTER AppIcon(const std::string& appId) {
    const std::optional<fs::path> file = AppIconFile(appId, DataFolders());
    if (!file) return NULLHANDLE;
    cairo_surface_t* image = cairo_image_surface_create_from_png(file->c_str());
    HPOINTER icon = NULLHANDLE;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS)
        icon = gpi::CreatePointer(image, nullptr, POINTL{0, 0}, false);
    cairo_surface_destroy(image);
    return icon;
}

}  // namespace platform::shell
