#include "prf/ProfileLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace prf {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? std::filesystem::path(user->pw_dir) : std::filesystem::path();
}

std::filesystem::path ConfigFolder() {
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory convention asks.
    if (auto config = FromEnvironment("XDG_CONFIG_HOME"); config.is_absolute()) return config;
    return HomeFolder() / ".config";
}

}  // namespace

std::filesystem::path ResolveProfilePath(const std::filesystem::path& hostPath) {
    if (!hostPath.empty()) return hostPath;
    if (auto fromEnvironment = FromEnvironment("DRAVLEN_PROFILE"); !fromEnvironment.empty())
        return fromEnvironment;
    return ConfigFolder() / "dravlen" / "user-profile.db";
}

bool CreateProfileFolders(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error;
}

}  // namespace prf
