#include "prf/DamagedProfile.h"

#include <fcntl.h>
#include <stdio.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <string>

namespace prf {
namespace {

// Files that SQLite keeps beside a database and that belong to it.
constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

// Renames without replacing anything: fails with EEXIST when `to` exists.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Moves `path` to the first free name of "<name>.damaged-<time>", "<name>.damaged-<time>-2", ...
std::filesystem::path MoveToFreeName(const std::filesystem::path& path) {
    const std::string stem = path.string() + ".damaged-" + UtcTimestamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path target = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        if (RenameNoReplace(path, target)) return target;
        if (errno != EEXIST) break;
    }
    return {};
}

void MoveCompanions(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = from.string() + suffix;
        std::error_code error;
        if (std::filesystem::exists(companion, error)) RenameNoReplace(companion, to.string() + suffix);
    }
}

}  // namespace

std::filesystem::path MoveDamagedProfileAside(const std::filesystem::path& path) {
    const std::filesystem::path target = MoveToFreeName(path);
    if (!target.empty()) MoveCompanions(path, target);
    return target;
}

}  // namespace prf
