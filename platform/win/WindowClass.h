// A registered window class.
#pragma once

#include <string>

#include "platform/win.h"
#include "platform/win_foreign.h"

namespace platform::win {

struct WindowClass {
    std::string name;
    PFNWP proc = nullptr;
    ULONG style = 0;
    ULONG cbWindowData = 0;
    // Set after registration, read by senders under the window manager's lock.
    PlainAnswers plainAnswers = nullptr;
};

}  // namespace platform::win
