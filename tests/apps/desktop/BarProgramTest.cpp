// dravlen as a program: its command line, and one bar per display under Xvfb with openbox. A second start
// is refused, the bar owns and announces its manager selection, --settings opens its notebook, --quit ends
// it in order, --replace takes over, and a display without an EWMH window manager is refused.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <poll.h>

#include <filesystem>
#include <memory>

#include "BarOnScreen.h"
#include "ChildProcess.h"
#include "HostRun.h"
#include "WindowManagerSession.h"

namespace {

constexpr int kExitCannotStart = 1;
constexpr int kExitUsage = 2;
constexpr char kRunningLine[] = "the task bar of this X display";
constexpr int kEventWaitMs = 20;

struct BarCase {
    std::vector<std::string> arguments;
    int exitCode;
    const char* outputMentions;
};

}  // namespace

TEST(BarProgram, CommandLinesWithoutADisplayEndWithTheirExitCodes) {
    const HostRun run("bar-exit-codes");
    const BarCase cases[] = {
        {{"--help"}, 0, "Usage: dravlen [--x11 | --wayland] [--replace]"},
        {{"--version"}, 0, "dravlen 2.62"},
        {{"--settings", "--quit"}, kExitUsage, "exclude each other"},
        {{"--quit", "--replace"}, kExitUsage, "--replace starts a bar"},
        {{"--profile"}, kExitUsage, "--profile needs a value"},
        {{"--monitor"}, kExitUsage, "--monitor needs a value"},
        {{"--monitor="}, kExitUsage, "--monitor needs a value"},
        {{"--quit", "--monitor=1"}, kExitUsage, "--monitor starts a bar"},
        {{"--list-monitors", "--settings"}, kExitUsage, "exclude each other"},
        {{"--list-monitors"}, kExitCannotStart, "DISPLAY is not set"},
        {{"--wayland", "--list-monitors"}, kExitCannotStart, "WAYLAND_DISPLAY is not set"},
        {{"--tasks=some"}, kExitUsage, "--tasks is all or monitor"},
        {{"--tasks"}, kExitUsage, "--tasks needs a value"},
        {{"--settings", "--tasks=monitor"}, kExitUsage, "--tasks starts a bar"},
        {{"--monitor", "HDMI-1"}, kExitCannotStart, "DISPLAY is not set"},
        {{"--x11", "--wayland"}, kExitUsage, "--x11 and --wayland exclude each other"},
        {{"--wayland"}, kExitCannotStart, "WAYLAND_DISPLAY is not set"},
        {{"--cycle-forward"}, kExitCannotStart, "the cycle commands are for Wayland compositors"},
        {{"--wayland", "--cycle-backward"}, kExitCannotStart, "no bar runs on this Wayland compositor"},
        {{"--tour=x"}, kExitUsage, "Try 'dravlen --help'"},
        {{}, kExitCannotStart, "DISPLAY is not set"},
        {{"--settings"}, kExitCannotStart, "cannot open the X display"},
    };
    for (const BarCase& c : cases) {
        ChildProcess bar(BAR_PROGRAM, c.arguments, run.Environment());
        const std::string output = bar.ReadToEnd();
        EXPECT_EQ(bar.Wait(), c.exitCode) << output;
        EXPECT_NE(output.find(c.outputMentions), std::string::npos) << output;
    }
}

class BarOnDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
    }

    std::vector<std::string> Environment() const {
        return run_.Environment({"DISPLAY=" + session_.DisplayName()});
    }

    // Starts a bar with the run's profile (and `more` arguments) and waits until it follows the display.
    std::unique_ptr<ChildProcess> StartBar(const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"--profile=" + Profile().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto bar = std::make_unique<ChildProcess>(BAR_PROGRAM, arguments, Environment());
        EXPECT_TRUE(bar->ReadLineWith(kRunningLine, 30000)) << "the bar did not start";
        return bar;
    }

    // Runs a dravlen command to its end.
    HostRunResult Command(const std::vector<std::string>& arguments) const {
        ChildProcess command(BAR_PROGRAM, arguments, Environment());
        std::string output = command.ReadToEnd();
        return HostRunResult{command.Wait(), std::move(output)};
    }

    // `dravlen --quit` returns once the bar has ended in order with its settings written.
    void Quit(ChildProcess& bar) {
        const HostRunResult quit = Command({"--quit"});
        EXPECT_EQ(quit.exitCode, 0) << quit.output;
        const std::string rest = bar.ReadToEnd();
        EXPECT_EQ(bar.Wait(), 0) << rest;
        EXPECT_NE(rest.find("shutting down: asked to stop"), std::string::npos) << rest;
        EXPECT_TRUE(ProfileHoldsBarSettings(Profile())) << "the bar's settings were not written";
    }

    std::filesystem::path Profile() const { return run_.Folder() / "profile.db"; }

    WindowManagerSession session_;
    HostRun run_{std::string("bar-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(BarOnDisplay, ASecondBarIsRefusedAndSettingsAndQuitReachTheRunningOne) {
    const std::unique_ptr<ChildProcess> bar = StartBar();

    const HostRunResult second = Command({"--profile=" + Profile().string()});
    EXPECT_EQ(second.exitCode, kExitCannotStart) << second.output;
    EXPECT_NE(second.output.find("a bar is already running on this display"), std::string::npos)
        << second.output;

    const HostRunResult settings = Command({"--settings"});
    EXPECT_EQ(settings.exitCode, 0) << settings.output;
    EXPECT_TRUE(session_.WaitFor([&] { return WindowNamed(session_.Peer(), "Dravlen - Settings"); }))
        << "--settings opened no notebook";
    Quit(*bar);
}

// The ICCCM manager convention: the bar owns _DRAVLEN_S<screen> and says so to the screen's clients with a
// MANAGER client message on the root (data: time, selection, owner).
TEST_F(BarOnDisplay, TheRunningBarOwnsTheManagerSelectionAndAnnouncesIt) {
    Display* watcher = XOpenDisplay(session_.DisplayName().c_str());
    ASSERT_NE(watcher, nullptr);
    XSelectInput(watcher, DefaultRootWindow(watcher), StructureNotifyMask);
    XSync(watcher, False);
    const Atom selection = XInternAtom(watcher, "_DRAVLEN_S0", False);
    const Atom manager = XInternAtom(watcher, "MANAGER", False);
    const std::unique_ptr<ChildProcess> bar = StartBar();

    // The announcement may still be on its way: read events for at most 10 s.
    Window announcedOwner = None;
    for (int waitedMs = 0; announcedOwner == None && waitedMs < 10000; waitedMs += kEventWaitMs) {
        pollfd ready{ConnectionNumber(watcher), POLLIN, 0};
        if (XPending(watcher) == 0 && poll(&ready, 1, kEventWaitMs) <= 0) continue;
        XEvent event;
        XNextEvent(watcher, &event);
        if (event.type == ClientMessage && event.xclient.message_type == manager &&
            Atom(event.xclient.data.l[1]) == selection)
            announcedOwner = Window(event.xclient.data.l[2]);
    }
    EXPECT_NE(announcedOwner, Window(None)) << "no MANAGER message for _DRAVLEN_S0";
    EXPECT_EQ(XGetSelectionOwner(watcher, selection), announcedOwner);
    XCloseDisplay(watcher);
    Quit(*bar);
}

TEST_F(BarOnDisplay, ReplaceTakesOverFromTheRunningBar) {
    const std::unique_ptr<ChildProcess> old = StartBar();
    const std::unique_ptr<ChildProcess> replacement = StartBar({"--replace"});

    const std::string rest = old->ReadToEnd();
    EXPECT_EQ(old->Wait(), 0) << rest;
    EXPECT_NE(rest.find("shutting down: another bar took over"), std::string::npos) << rest;
    Quit(*replacement);
}

TEST(BarProgram, ADisplayWithoutAnEwmhWindowManagerIsRefused) {
    const WindowManagerSession bare(false);
    if (!bare.Started()) GTEST_SKIP() << bare.Why();
    const HostRun run("bar-no-window-manager");
    ChildProcess bar(BAR_PROGRAM, {}, run.Environment({"DISPLAY=" + bare.DisplayName()}));
    const std::string output = bar.ReadToEnd();
    EXPECT_EQ(bar.Wait(), kExitCannotStart) << output;
    EXPECT_NE(output.find("no EWMH window manager runs on this display"), std::string::npos) << output;
}
