#include "DravlenObject.h"

#include <array>
#include <chrono>
#include <thread>

#include "BarStartWait.h"
#include "platform/dos.h"

namespace host {
namespace {

constexpr char kClassName[] = "Dravlen";
constexpr char kTitle[] = "Dravlen";
// How long a close waits for a bar still being built, and for the agent to take a close it refused.
constexpr std::chrono::seconds kBarStartLimit{30};
constexpr std::chrono::milliseconds kCloseRetryPause{50};

// Why the module cannot be loaded, in the loader's words.
std::string ModuleFailure(const char* moduleName) {
    std::array<char, 260> failing{};
    HMODULE module = NULLHANDLE;
    // The load is only a trial, freed at once on success, to get an error code and a name for the
    // message. The name in the buffer may be that of another module which this one needs.
    const APIRET rc = DosLoadModule(failing.data(), failing.size(), moduleName, &module);
    if (rc == NO_ERROR) {
        DosFreeModule(module);
        return {};
    }
    return std::string("the module ") + moduleName + " cannot be loaded (" + failing.data() + ", error " +
           std::to_string(rc) + ")";
}

}  // namespace

const char* DravlenObject::ModuleName() const {
    return build_ == Build::Warp ? "Dravlen" : "Dravlen2x";
}

bool DravlenObject::Create(std::string& whyNot) {
    whyNot = ModuleFailure(ModuleName());
    if (!whyNot.empty()) return false;
    if (!WinRegisterObjectClass(kClassName, ModuleName())) {
        whyNot = std::string("the class ") + kClassName + " of " + ModuleName() + " could not be registered";
        return false;
    }
    // The class must be registered by now, since it is looked up by name here.
    object_ = wpclsNew(somFindClass(somIdFromString(kClassName)), kTitle);
    if (!object_) whyNot = "the object desktop could not make the Dravlen object";
    return object_ != nullptr;
}

bool DravlenObject::Open(HWND hwndDesktop, std::string& whyNot) {
    if (!object_) return false;
    if (wpOpen(object_, hwndDesktop, OPEN_DEFAULT, 0) == NULLHANDLE) {
        whyNot = "the Dravlen object did not open its view";
        return false;
    }
    return true;
}

bool DravlenObject::ViewOpen() const {
    return object_ && host::ViewOpen(object_);
}

// The agent refuses a close while the bar thread has not yet made its bar known (it shows that it could
// not post the quit message): the close is tried again until the view closes or the limit passes.
void DravlenObject::Close() {
    if (!object_) return;
    const auto deadline = std::chrono::steady_clock::now() + kBarStartLimit;
    WaitUntilBarRuns(object_, kBarStartLimit);
    wpClose(object_);
    while (ViewOpen() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kCloseRetryPause);
        wpClose(object_);
    }
}

}  // namespace host
