// release20: the stand-in for release 2.0 of the bar as a program of its own. It writes "running" to the
// standard output once it holds its semaphore and owns its window, and ends when its window gets WM_QUIT
// (or when it is killed; the system then gives its semaphore up).
#include <cstdio>

#include "Release20StandIn.h"

int main() {
    return release20::RunStandIn([](HWND) {
        std::puts("running");
        std::fflush(stdout);
    });
}
