#include "RexxScript.h"

#include <dlfcn.h>

#include <filesystem>

#define INCL_REXXSAA
#include <rexxsaa.h>

namespace host {
namespace {

constexpr char kInstallPackageFile[] = "libdravinst.so";

// Loads DRAVINST once, globally: the interpreter's own load of "libdravinst.so" then finds it loaded.
void MakeInstallPackageKnown(const std::string& moduleFolder) {
    static void* const package =
        dlopen((std::filesystem::path(moduleFolder) / kInstallPackageFile).c_str(), RTLD_NOW | RTLD_GLOBAL);
    (void)package;
}

}  // namespace

RexxOutcome RunRexxScript(const std::string& scriptPath, const std::string& moduleFolder) {
    MakeInstallPackageKnown(moduleFolder);
    // A bare file name is looked for on the interpreter's macro path: name the file by its full path.
    std::error_code error;
    const std::string file = std::filesystem::absolute(scriptPath, error).string();
    if (!std::filesystem::is_regular_file(file, error))
        return RexxOutcome{false, 0, "the REXX script " + scriptPath + " does not exist"};
    RXSTRING result;
    MAKERXSTRING(result, nullptr, 0);
    SHORT returnCode = 0;
    const APIRET rc =
        RexxStart(0, nullptr, file.c_str(), nullptr, nullptr, RXCOMMAND, nullptr, &returnCode, &result);
    if (result.strptr != nullptr) RexxFreeMemory(result.strptr);
    if (static_cast<LONG>(rc) < 0)
        return RexxOutcome{false, 0,
                           "the REXX script " + scriptPath + " stopped with REXX error " +
                               std::to_string(-static_cast<LONG>(rc))};
    if (rc != 0) return RexxOutcome{false, 0, "the interpreter could not run " + scriptPath};
    return RexxOutcome{true, returnCode,
                       "the REXX script " + scriptPath + " ended with " + std::to_string(returnCode)};
}

}  // namespace host
