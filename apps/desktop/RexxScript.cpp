#include "RexxScript.h"

#include <dlfcn.h>
#include <signal.h>

#include <filesystem>
#include <mutex>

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

// Not among the stop signals, which every thread of the host blocks: the script's thread takes it.
constexpr int kHaltSignal = SIGUSR1;

void RequestHaltOnThisThread(int) {
    RexxSetHalt(0, 0);
}

void InstallHaltHandler() {
    struct sigaction action {};
    action.sa_handler = RequestHaltOnThisThread;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(kHaltSignal, &action, nullptr);
}

}  // namespace

void HaltRexxScript(pthread_t thread) {
    static std::once_flag installed;
    std::call_once(installed, InstallHaltHandler);
    pthread_kill(thread, kHaltSignal);
}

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
