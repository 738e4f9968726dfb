#include "ProgramFolders.h"

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

constexpr char kModulePathVariable[] = "DRAVLEN_MODULE_PATH";

// The folder that holds the program's `bin` folder.
std::filesystem::path ProgramRoot() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : program.parent_path().parent_path();
}

}  // namespace

std::string UseModuleFolder() {
    const char* path = std::getenv(kModulePathVariable);
    if (path != nullptr && *path != '\0') {
        const std::string folders = path;
        return folders.substr(0, folders.find(':'));
    }
    // Installed, the modules have a folder of their own under lib; in the build tree they lie in lib.
    const std::filesystem::path installed = ProgramRoot() / "lib" / "dravlen";
    std::error_code error;
    const bool isInstalled = std::filesystem::is_directory(installed, error);
    const std::string folder = (isInstalled ? installed : ProgramRoot() / "lib").string();
    setenv(kModulePathVariable, folder.c_str(), 1);
    return folder;
}

std::string InstallScriptPath() {
    return (ProgramRoot() / "share" / "dravlen" / "install.rexx").string();
}

}  // namespace host
