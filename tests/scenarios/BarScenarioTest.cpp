// The bar as a person meets it: a bar thread with a real BarWindow and DRAVHOOK's hooks, four programs with
// standard frames, and the pointer moved and clicked by injected input. At the bottom edge the bar comes up
// on top with one button per program and the indicator goes; on a button its flyover shows; a click
// switches to that program and the bar stays on top; away from the bar everything goes and the indicator is
// back. The composed screen of the shown bar is written to the build folder's scenario-output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "RecordingWindow.h"
#include "bar/BarWindow.h"
#include "platform/dos_module.h"
#include "platform/gpi.h"
#include "platform/gpi_colors.h"
#include "platform/prf.h"
#include "platform/sim.h"
#include "platform/win_frame.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TaskList.h"

namespace {

constexpr ULONG kPrograms = 4;
constexpr int kIdleRounds = 50;
const char* const kTitles[kPrograms] = {"Editor - notes.txt", "Command window", "Mail", "Calculator"};
constexpr char kClientClass[] = "ScenarioClient";

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT) {
        RECTL rcl{};
        const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rcl);
        WinFillRect(hps, &rcl, CLR_WHITE);
        WinEndPaint(hps);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The bar thread as the desktop object runs it: a queue of 100 messages, the BarWindow, its message loop
// until WM_QUIT, and the BarWindow deleted afterwards.
class BarThread {
  public:
    BarThread(HMODULE hmodResources, HWND hwndAgent) : thread_([=, this] { Run(hmodResources, hwndAgent); }) {
        bar_ = ready_.get_future().get();
    }
    // The test's thread keeps answering what the bar thread sends to its frames until the bar thread ends.
    ~BarThread() {
        WinPostMsg(bar_->Window(), WM_QUIT, nullptr, nullptr);
        while (!ended_) platform::sim::RunUntilIdle();
        thread_.join();
    }
    BarWindow& Bar() const { return *bar_; }

  private:
    void Run(HMODULE hmodResources, HWND hwndAgent) {
        const HAB hab = WinInitialize(0);
        const HMQ hmq = WinCreateMsgQueue(hab, 100);
        BarWindow* bar = new BarWindow(hmodResources, hwndAgent);
        ready_.set_value(bar);
        QMSG qmsg{};
        while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
        delete bar;
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        ended_ = true;
    }

    std::promise<BarWindow*> ready_;
    std::atomic<bool> ended_{false};
    BarWindow* bar_ = nullptr;
    std::thread thread_;
};

class BarScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::sim::UseVirtualClock(true, 1000);
        profilePath = ::testing::TempDir() + "scenario_profile_" + std::to_string(::getpid()) + ".db";
        std::remove(profilePath.c_str());
        PrfSetUserProfilePath(profilePath.c_str());
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        char failName[260] = "";
        ASSERT_EQ(DosLoadModule(failName, sizeof failName, "DravlenResourceModule", &hmodResources),
                  NO_ERROR);
        WinRegisterClass(hab, kClientClass, ClientProc, 0, 0);
        testsupport::RegisterRecorder(hab, log);
        hwndAgent = testsupport::CreateRecorder(HWND_OBJECT, 1, 0, 0, 0, 0, 0);
        for (ULONG i = 0; i < kPrograms; ++i) {
            ULONG flags = FCF_STANDARD;
            HWND client = NULLHANDLE;
            frames[i] = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClientClass, kTitles[i], 0, NULLHANDLE,
                                           0, &client);
            WinSetWindowPos(frames[i], HWND_TOP, 80 + 120 * LONG(i), 140 + 60 * LONG(i), 420, 300,
                            SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
        }
    }

    void TearDown() override {
        for (HWND frame : frames) WinDestroyWindow(frame);
        WinDestroyWindow(hwndAgent);
        DosFreeModule(hmodResources);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        PrfSetUserProfilePath(nullptr);
        std::remove(profilePath.c_str());
        platform::sim::UseVirtualClock(false);
    }

    // Lets every queue run until `settled` holds. An idle check can come while one thread has just handed
    // work to another, so it is repeated, a bounded number of times.
    template <typename Condition>
    static bool Settle(Condition settled) {
        for (int round = 0; round < kIdleRounds; ++round) {
            if (platform::sim::RunUntilIdle() && settled()) return true;
        }
        return false;
    }
    template <typename Condition>
    static bool MoveTo(LONG x, LONG y, Condition settled) {
        platform::sim::MovePointer(x, y);
        return Settle(settled);
    }
    static bool MoveTo(LONG x, LONG y) {
        return MoveTo(x, y, [] { return true; });
    }

    static bool IsTop(HWND hwnd) { return WinQueryWindow(HWND_DESKTOP, QW_TOP) == hwnd; }

    std::string profilePath;
    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    HMODULE hmodResources = NULLHANDLE;
    HWND hwndAgent = NULLHANDLE;
    HWND frames[kPrograms]{};
    testsupport::MessageLog log;
};

TEST_F(BarScenario, EdgeButtonClickAndAway) {
    BarThread thread(hmodResources, hwndAgent);
    const BarWindow& bar = thread.Bar();
    const HWND hwndBar = bar.Window();
    const HWND indicator = bar.Indicator()->Window();
    ASSERT_TRUE(MoveTo(300, 400));
    EXPECT_FALSE(WinIsWindowVisible(hwndBar));
    EXPECT_TRUE(WinIsWindowVisible(indicator));

    ASSERT_TRUE(MoveTo(300, 0, [&] { return WinIsWindowVisible(hwndBar); }))
        << "the pointer at the bottom edge shows the bar";
    EXPECT_TRUE(IsTop(hwndBar));
    EXPECT_FALSE(WinIsWindowVisible(indicator));
    HWND buttons[kPrograms]{};
    for (ULONG i = 0; i < kPrograms; ++i) {
        buttons[i] = WinWindowFromID(hwndBar, i);
        EXPECT_TRUE(WinIsWindowVisible(buttons[i])) << i;
    }
    EXPECT_EQ(WinWindowFromID(hwndBar, kPrograms), NULLHANDLE) << "one button per program";

    SWP button{};
    WinQueryWindowPos(buttons[1], &button);
    const HWND flyover = WinWindowFromID(HWND_DESKTOP, 1 | kFlyoverIdBit);
    ASSERT_TRUE(MoveTo(button.x + button.cx / 2, button.cy / 2, [&] { return WinIsWindowVisible(flyover); }))
        << "the button's flyover";
    EXPECT_TRUE(IsTop(flyover));
    EXPECT_TRUE(platform::sim::WriteScreenPng(DRAVLEN_SCENARIO_OUTPUT "/bar-shown.png"));

    const HWND task = bar.Tasks()->Entry(1).hwnd;
    EXPECT_NE(WinQueryActiveWindow(HWND_DESKTOP), task);
    platform::sim::Click(1);
    EXPECT_TRUE(Settle([&] { return WinQueryActiveWindow(HWND_DESKTOP) == task; }))
        << "the click switched to the program";
    EXPECT_TRUE(WinIsWindowVisible(hwndBar));
    EXPECT_EQ(WinQueryWindow(flyover, QW_NEXT), hwndBar) << "the bar stays on top, its flyover above it";

    EXPECT_TRUE(MoveTo(300, 400, [&] { return !WinIsWindowVisible(hwndBar); }))
        << "away from the bar it hides";
    for (HWND hwnd : buttons) EXPECT_FALSE(WinIsWindow(hab, hwnd));
    EXPECT_FALSE(WinIsWindow(hab, flyover));
    EXPECT_TRUE(WinIsWindowVisible(indicator));
}

}  // namespace
