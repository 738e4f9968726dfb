// The whole module against the real window manager: a bar window on a thread of its own installs the hooks;
// injected pointer moves and keys, a Window List notification and a destroyed Golden CommPass window reach
// the bar window as the messages it expects.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "HookExports.h"
#include "HookMessages.h"
#include "HookTestSupport.h"
#include "RecordingWindow.h"
#include "platform/sim.h"

namespace {

constexpr char kBarClass[] = "HookTestBar";
constexpr char kAppClass[] = "HookTestApp";
constexpr ULONG kDelayTimer = 1;
constexpr UCHAR kScanCtrl = 0x1D, kScanAlt = 0x38, kScanForward = 0x34;

MessageLog barReceived;
std::vector<UCHAR> appKeys;

std::vector<LoggedMessage> TakeReceived() {
    return barReceived.Take();
}

// Switch entry 0x42 added and removed, then a Golden CommPass frame destroyed, while the bar runs.
const BarSequence kNotificationsThenGcpGone = {
    BarPost(HM_SWITCH_ADDED, 0x42), BarPost(HM_SWITCH_REMOVED, 0x42), BarPost(HM_GCP_DESTROYED, 0)};

// Behaves towards the hooks as the bar does: shows or hides on HM_SHOW_HIDE and acknowledges, runs the delay
// timer on HM_START_DELAY and posts HM_DELAY_EXPIRED to itself when it expires.
MRESULT BarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg >= WM_USER) LogCall(barReceived, hwnd, msg, mp1, mp2);
    switch (msg) {
        case HM_SHOW_HIDE:
            WinShowWindow(hwnd, LONGFROMMP(mp1) != 0);
            HookShowDravlenAcknowledge();
            return MRFROMLONG(0);
        case HM_START_DELAY:
            WinStartTimer(WinQueryAnchorBlock(hwnd), hwnd, kDelayTimer, SharedHookState().delay);
            return MRFROMLONG(0);
        case WM_TIMER:
            WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, kDelayTimer);
            WinPostMsg(hwnd, HM_DELAY_EXPIRED, MPVOID, MPVOID);
            return MRFROMLONG(0);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

MRESULT AppWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CHAR) appKeys.push_back(static_cast<UCHAR>(LONGFROMMP(mp1) >> 24));
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The bar thread: its window along the bottom edge, hidden; hooks installed after it exists and removed
// before it goes.
class BarThread {
  public:
    BarThread() : thread_([this] { Run(); }) { hwndBar_ = ready_.get_future().get(); }
    ~BarThread() {
        WinPostMsg(hwndBar_, WM_QUIT, MPVOID, MPVOID);
        thread_.join();
    }
    HWND Window() const { return hwndBar_; }

  private:
    void Run() {
        const HAB hab = WinInitialize(0);
        const HMQ hmq = WinCreateMsgQueue(hab, 100);
        WinRegisterClass(hab, kBarClass, BarWindowProc, 0, 0);
        const HWND hwnd = WinCreateWindow(HWND_DESKTOP, kBarClass, "", 0, 0, 0, 1024, 40, NULLHANDLE,
                                          HWND_TOP, 0, nullptr, nullptr);
        HookInstall(hwnd, 2);
        ready_.set_value(hwnd);
        QMSG qmsg{};
        while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
        HookRemove();
        WinDestroyWindow(hwnd);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }

    std::promise<HWND> ready_;
    HWND hwndBar_ = NULLHANDLE;
    std::thread thread_;
};

MRESULT PlainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

class HookEndToEnd : public RecordingTest<> {
  public:
    void SetUp() override {
        RecordingTest::SetUp();
        TakeReceived();
        WinRegisterClass(hab, kAppClass, AppWindowProc, 0, 0);
        WinRegisterClass(hab, "WindowList", PlainWindowProc, 0, 0);
        WinRegisterClass(hab, "READMSG", PlainWindowProc, 0, 0);
        app = WinCreateWindow(HWND_DESKTOP, kAppClass, "", WS_VISIBLE, 0, 0, 1024, 768, NULLHANDLE, HWND_TOP,
                              0, nullptr, nullptr);
        windowList = WinCreateWindow(app, "WindowList", "", WS_VISIBLE, 0, 0, 10, 10, app, HWND_TOP,
                                     FID_CLIENT, nullptr, nullptr);
        WinSetFocus(HWND_DESKTOP, app);
    }
    void TearDown() override {
        WinDestroyWindow(app);
        RecordingTest::TearDown();
    }

    std::vector<LoggedMessage> MoveAndSettle(LONG x, LONG y) {
        platform::sim::MovePointer(x, y);
        EXPECT_TRUE(platform::sim::RunUntilIdle());
        return TakeReceived();
    }

    HWND app = NULLHANDLE;
    HWND windowList = NULLHANDLE;
};

TEST_F(HookEndToEnd, PointerMovesShowAndHideTheBar) {
    BarThread bar;
    EXPECT_TRUE(ExpectSequence(MoveAndSettle(500, 300), BarSequence{}, "messages to the bar"));
    EXPECT_TRUE(
        ExpectSequence(MoveAndSettle(500, 0), BarSequence{BarPost(HM_SHOW_HIDE, 1)}, "messages to the bar"));
    EXPECT_TRUE(WinIsWindowVisible(bar.Window()));
    EXPECT_TRUE(ExpectSequence(MoveAndSettle(500, 20), BarSequence{}, "messages to the bar"))
        << "over the bar";
    EXPECT_TRUE(ExpectSequence(MoveAndSettle(500, 300), BarSequence{BarPost(HM_SHOW_HIDE, 0)},
                               "messages to the bar"));
    EXPECT_FALSE(WinIsWindowVisible(bar.Window()));
}

TEST_F(HookEndToEnd, WithADelayTheBarShowsWhenItsTimerFindsThePointerStillThere) {
    BarThread bar;
    HookSetDelay(300);
    EXPECT_TRUE(ExpectSequence(MoveAndSettle(500, 0), BarSequence{BarPost(HM_START_DELAY, 0)},
                               "messages to the bar"));
    platform::sim::AdvanceClock(300);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(ExpectSequence(TakeReceived(),
                               BarSequence{BarPost(HM_DELAY_EXPIRED, 0), BarPost(HM_SHOW_HIDE, 1)},
                               "messages to the bar"));
}

TEST_F(HookEndToEnd, HotKeysCycleAndTheKeysOfTheCycleAreSwallowed) {
    BarThread bar;
    HookEnableHotKeys(TRUE);
    appKeys.clear();
    platform::sim::PressKey(kScanCtrl, VK_CTRL);
    platform::sim::PressKey(kScanAlt, VK_ALT);
    platform::sim::PressKey(kScanForward);
    platform::sim::PressKey(kScanForward);
    platform::sim::ReleaseKey(kScanForward);
    platform::sim::ReleaseKey(kScanCtrl, VK_CTRL);
    platform::sim::ReleaseKey(kScanAlt, VK_ALT);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(ExpectSequence(
        TakeReceived(),
        BarSequence{BarPost(HM_HOTKEY_STEP, 0), BarPost(HM_HOTKEY_STEP, 0), BarPost(HM_HOTKEY_END, 0)},
        "messages to the bar"));
    EXPECT_EQ(appKeys, std::vector<UCHAR>({kScanCtrl, kScanAlt})) << "only the keys before the cycle";
}

TEST_F(HookEndToEnd, WindowListNotificationsAndGoldenCommPassWindowsReachTheBar) {
    BarThread bar;
    WinSendMsg(windowList, WM_SWITCHLISTNOTIFY, MPFROM2SHORT(SLN_ADDED, 0), MPFROMLONG(0x42));
    WinSendMsg(windowList, WM_SWITCHLISTNOTIFY, MPFROM2SHORT(SLN_REMOVED, 0), MPFROMLONG(0x42));
    const HWND gcpFrame = WinCreateWindow(HWND_DESKTOP, kAppClass, "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP,
                                          0, nullptr, nullptr);
    WinCreateWindow(gcpFrame, "READMSG", "", 0, 0, 0, 10, 10, gcpFrame, HWND_TOP, FID_CLIENT, nullptr,
                    nullptr);
    WinDestroyWindow(gcpFrame);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(
        ExpectSequence(TakeReceived(), kNotificationsThenGcpGone, "notifications, then a GCP window gone"));
}

TEST_F(HookEndToEnd, NothingArrivesOnceTheHooksAreRemoved) {
    { BarThread bar; }
    HookShared& shared = SharedHookState();
    EXPECT_EQ(std::vector<ULONG>({shared.fInputHookSet, shared.fSendMsgHookSet, shared.fDestroyHookSet}),
              std::vector<ULONG>({0, 0, 0}));
    BarThread other;  // a second bar installs, and then the hooks are removed behind its back
    HookRemove();
    EXPECT_TRUE(ExpectSequence(MoveAndSettle(500, 0), BarSequence{}, "messages to the bar"));
    WinSendMsg(windowList, WM_SWITCHLISTNOTIFY, MPFROM2SHORT(SLN_ADDED, 0), MPFROMLONG(0x42));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(ExpectSequence(TakeReceived(), BarSequence{}, "messages to the bar"));
}
