/*
 * Takes the module folder from the environment, or derives it from the program's own location and
 * puts it into the environment.
 */
#include "ModuleFolder.h"

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

constexpr char kModulePathVariable[] = "DRAVLEN_MODULE_PATH";

std::string BesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /usr/bin/host gives /usr/lib. If the link cannot be read, the relative folder
    // "lib" serves instead.
    return error ? std::string("lib") : (program.parent_path().parent_path() / "lib").string();
}

}  // namespace

std::string UseModuleFolder() {
    const char* path = std::getenv(kModulePathVariable);
    if (path != nullptr && *path != '\0') {
        const std::string folders = path;
        // "/a:/b" gives "/a"; the variable itself keeps both.
        return folders.substr(0, folders.find(':'));
    }
    const std::string folder = BesideProgram();
    setenv(kModulePathVariable, folder.c_str(), 1);
    return folder;
}

}  // namespace host
