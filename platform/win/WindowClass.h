// A registered window class.
#pragma once

#include <string>

#include "platform/win.h"

namespace platform::win {

struct WindowClass {
    std::string name;
    PFNWP proc = nullptr;
    ULONG style = 0;
    ULONG cbWindowData = 0;
};

}  // namespace platform::win
