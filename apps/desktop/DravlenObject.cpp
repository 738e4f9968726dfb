#include "DravlenObject.h"

#include <array>

#include "platform/dos.h"

namespace host {

const char* DravlenObject::ModuleName() const {
    return build_ == Build::Warp ? "Dravlen" : "Dravlen2x";
}

bool DravlenObject::Open(std::string& whyNot) {
    std::array<char, 260> failing{};
    HMODULE module = NULLHANDLE;
    if (DosLoadModule(failing.data(), failing.size(), ModuleName(), &module) != NO_ERROR) {
        whyNot = std::string("the bar's module ") + ModuleName() + " is not built (" + failing.data() + ")";
        return false;
    }
    DosFreeModule(module);
    whyNot = "the object desktop cannot create the Dravlen object yet";
    return false;
}

void DravlenObject::Close() {
    open_ = false;
}

}  // namespace host
