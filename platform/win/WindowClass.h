// A registered window class.
#pragma once

#include "platform/win.h"

#include <string>

namespace platform::win {

struct WindowClass {
    std::string name;
    PFNWP proc = nullptr;
    ULONG style = 0;
    ULONG cbWindowData = 0;
};

}  // namespace platform::win
