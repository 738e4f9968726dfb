// A connection opened by the platform outlives its X server: a write that meets the closed socket (the
// server went away between Xlib's look at the connection and its write, a race no test can force) fails
// with EPIPE instead of ending the process with SIGPIPE, so the I/O error handling (the orderly shutdown)
// runs. The test loses the server under a connection that goes on writing, and checks that the process
// is set to take broken pipes as errors.
#include <gtest/gtest.h>

#include <csignal>

#include "WindowManagerSession.h"
#include "XvfbServer.h"
#include "present/DisplayConnection.h"

namespace {

TEST(DisplayConnection, BrokenPipesAreErrorsNotTheEndOfTheProcess) {
    XvfbServer xvfb;
    if (!xvfb.Started()) GTEST_SKIP() << "Xvfb could not be started";
    Display* display = platform::present::OpenDisplayConnection(xvfb.Display().c_str());
    ASSERT_NE(display, nullptr);
    SurviveDisplayLoss(display);
    xvfb.Kill();

    for (int i = 0; i < 10; ++i) {
        XNoOp(display);
        XFlush(display);
    }
    struct sigaction current {};
    sigaction(SIGPIPE, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    XCloseDisplay(display);
}

}  // namespace
