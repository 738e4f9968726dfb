#include "DravlenObject.h"

#include <array>

#include "platform/dos.h"

namespace host {
namespace {

constexpr char kClassName[] = "Dravlen";
constexpr char kTitle[] = "Dravlen";

// Why the module cannot be loaded, in the loader's words.
std::string ModuleFailure(const char* moduleName) {
    std::array<char, 260> failing{};
    HMODULE module = NULLHANDLE;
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
    return object_ && wpFindUseItem(object_, USAGE_OPENVIEW, nullptr) != nullptr;
}

void DravlenObject::Close() {
    if (object_) wpClose(object_);
}

}  // namespace host
