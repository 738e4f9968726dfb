// release20: the stand-in for release 2.0 of the bar as a program of its own. It writes "running" to the
// standard output once it holds its semaphore and owns its window, and ends when its window gets WM_QUIT
// (or when it is killed; the system then gives its semaphore up). With --native it joins the X display
// named by DISPLAY, and its window is a framed X window of class "Dravlen_KVW" that the user, the window
// manager or an installation script can close.
#include <cstdio>
#include <cstring>

#include "Release20StandIn.h"
#include "platform/native.h"

namespace {

constexpr int kNoDisplay = 3;

}  // namespace

int main(int argc, char** argv) {
    const bool native = argc > 1 && std::strcmp(argv[1], "--native") == 0;
    if (native && !platform::native::JoinDisplay()) {
        std::fputs("release20: cannot open the X display (is DISPLAY set?)\n", stderr);
        return kNoDisplay;
    }
    return release20::RunStandIn(
        [](HWND) {
            std::puts("running");
            std::fflush(stdout);
        },
        native ? release20::StandInWindow::Framed : release20::StandInWindow::Hidden);
}
