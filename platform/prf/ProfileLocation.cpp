#include "prf/ProfileLocation.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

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
    // Each missing folder is made for the user alone (the profile holds what the user keeps private);
    // folders that exist keep their mode.
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto folder = path.parent_path(); !folder.empty() && !std::filesystem::exists(folder, error);
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return path.parent_path().empty() || std::filesystem::is_directory(path.parent_path(), error);
}

bool CreateProfileFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return close(fd) == 0;
    return errno == EEXIST;
}

}  // namespace prf
