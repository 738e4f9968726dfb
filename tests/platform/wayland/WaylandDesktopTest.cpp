// The Wayland desktop in this process, under a headless sway of the test's own: the screen is the chosen
// output's logical size, and a toplevel's proxy answers the bar's questions as foreign-toplevel management
// allows (no hide).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "PollUntil.h"
#include "QueueTest.h"
#include "SwaySession.h"
#include "platform/shell_host.h"
#include "platform/wayland.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace {

using platform::wayland::DesktopChoice;

class WaylandDesktopTest : public testsupport::QueueTest<> {
  protected:
    void SetUp() override {
        if (!sway_.Started()) GTEST_SKIP() << "no headless sway: " << sway_.Why();
        sway_.ExportClientEnvironment();
        QueueTest::SetUp();
        ASSERT_TRUE(platform::shell::StartWindowList());
    }

    void TearDown() override {
        if (runner_.joinable()) {
            desktop_->Stop();
            runner_.join();
        }
        desktop_.reset();
        if (!sway_.Started()) return;
        platform::shell::StopWindowList();
        QueueTest::TearDown();
    }

    void Open(const DesktopChoice& choice = {}) {
        std::string whyNot;
        desktop_ = platform::wayland::OpenDesktop(whyNot, choice);
        ASSERT_NE(desktop_, nullptr) << whyNot;
        runner_ = std::thread([this] { ended_ = desktop_->Run(); });
        ASSERT_TRUE(PollUntil([this] { return desktop_->Ready(); }));
    }

    void AddSecondOutput() {
        sway_.Message({"create_output"});
        ASSERT_TRUE(PollUntil([&] {
            return sway_.Message({"-t", "get_outputs"}).find("\"HEADLESS-2\"") != std::string::npos;
        }));
    }

    SwaySession sway_;
    std::unique_ptr<platform::wayland::Desktop> desktop_;
    std::thread runner_;
    std::atomic<std::optional<platform::wayland::Desktop::End>> ended_;
};

struct OutputCase {
    const char* monitor;
    const char* chosen;
    LONG width, height;
};

// The second output at scale 2: its logical size is half its mode's. A name that no output has gives the
// first one.
TEST_F(WaylandDesktopTest, TheScreenIsTheChosenOutputsLogicalSize) {
    AddSecondOutput();
    sway_.Message({"output", "HEADLESS-2", "scale", "2"});
    const OutputCase cases[] = {
        {"primary", "HEADLESS-1", SwaySession::kWidth, SwaySession::kHeight},
        {"HEADLESS-2", "HEADLESS-2", 960, 540},
        {"1", "HEADLESS-2", 960, 540},
        {"HEADLESS-9", "HEADLESS-1", SwaySession::kWidth, SwaySession::kHeight},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.monitor);
        std::string whyNot;
        const auto desktop = platform::wayland::OpenDesktop(whyNot, DesktopChoice{c.monitor, false});
        ASSERT_NE(desktop, nullptr) << whyNot;
        EXPECT_EQ(desktop->MonitorName(), c.chosen);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), c.width);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), c.height);
    }
}

// What the task list asks a task's frame for its menu: a frame whose system menu allows minimize,
// maximize, restore and close, but not hide.
TEST_F(WaylandDesktopTest, AToplevelsProxyOffersWhatForeignToplevelsCanDo) {
    if (access(WESTON_FLOWER_PROGRAM, X_OK) != 0) GTEST_SKIP() << "weston's demo clients are not installed";
    const ChildProcess flower(WESTON_FLOWER_PROGRAM, {}, sway_.ClientEnvironment());
    Open();
    constexpr unsigned long kFirstToplevel = 1;
    ASSERT_TRUE(PollUntil([this] { return desktop_->ProxyOf(kFirstToplevel) != NULLHANDLE; }));
    const HWND proxy = desktop_->ProxyOf(kFirstToplevel);
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(proxy, WM_QUERYFRAMEINFO, nullptr, nullptr)) & FI_FRAME);
    const HWND menu = WinWindowFromID(proxy, FID_SYSMENU);
    for (const USHORT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE, SC_HIDE}) {
        EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_ISITEMVALID, MPFROM2SHORT(command, TRUE), nullptr)) != 0,
                  command != SC_HIDE)
            << command;
    }
}

// Many windows shown, hidden and destroyed at once, each a layer surface of its own: the compositor answers
// each new surface's commit with a configure of every surface on the output, far more than the connection's
// buffers hold while the requests are still being sent. The connection outlives every burst.
TEST_F(WaylandDesktopTest, ABurstOfWindowsShownAtOnceKeepsTheConnection) {
    constexpr int kWindows = 300, kSide = 4, kBursts = 3;
    constexpr auto kSettle = std::chrono::seconds(2);
    ASSERT_TRUE(WinRegisterClass(hab, "BurstWindow", WinDefWindowProc, 0, 0));
    Open();
    std::vector<HWND> windows;
    for (int i = 0; i < kWindows; ++i) {
        const LONG x = 10 + (i % 100) * (kSide + 2), y = 100 + (i / 100) * (kSide + 2);
        windows.push_back(WinCreateWindow(HWND_DESKTOP, "BurstWindow", "", 0, x, y, kSide, kSide, NULLHANDLE,
                                          HWND_TOP, static_cast<ULONG>(i), nullptr, nullptr));
    }
    for (int burst = 0; burst < kBursts; ++burst) {
        for (const HWND hwnd : windows) WinShowWindow(hwnd, TRUE);
        std::this_thread::sleep_for(kSettle);
        for (const HWND hwnd : windows) WinShowWindow(hwnd, FALSE);
    }
    for (const HWND hwnd : windows) WinShowWindow(hwnd, TRUE);
    std::this_thread::sleep_for(kSettle);
    for (const HWND hwnd : windows) WinDestroyWindow(hwnd);
    std::this_thread::sleep_for(kSettle);
    EXPECT_FALSE(ended_.load().has_value()) << "the Wayland thread ended: the compositor went away";
}

}  // namespace
