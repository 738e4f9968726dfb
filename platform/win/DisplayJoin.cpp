#include "win/DisplayJoin.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace platform::win {
namespace {

constexpr char kDisplayVariable[] = "DRAVLEN_DISPLAY";
constexpr char kNativeModule[] = "libplatform_native.so";
// The native module's entry: joins the named display, true once its clients are listed.
constexpr char kJoinEntry[] = "PlatformJoinDisplay";
using JoinEntry = bool (*)(const char* displayName);

std::string FolderOfThisLibrary() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&JoinDisplayIfAsked), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void Join(const char* displayName) {
    const std::string module = FolderOfThisLibrary() + kNativeModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW);  // kept for the life of the process
    if (handle == nullptr) return;
    if (const auto join = reinterpret_cast<JoinEntry>(dlsym(handle, kJoinEntry))) join(displayName);
}

}  // namespace

void JoinDisplayIfAsked() {
    static std::atomic<bool> asked{false};
    if (asked.load(std::memory_order_relaxed) || asked.exchange(true)) return;
    const char* displayName = std::getenv(kDisplayVariable);
    if (displayName != nullptr && *displayName != '\0') Join(displayName);
}

}  // namespace platform::win
