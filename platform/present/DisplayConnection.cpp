#include "DisplayConnection.h"

#include <csignal>

namespace platform::present {

Display* OpenDisplayConnection(const char* displayName) {
    std::signal(SIGPIPE, SIG_IGN);
    return XOpenDisplay(displayName);
}

}  // namespace platform::present
