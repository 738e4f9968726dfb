// The X11 presenter against an Xvfb server of the test's own: X pointer and key events reach the platform's
// input stream as the messages a window of the virtual screen receives, and Run ends on the window's close,
// on Stop and when the display goes away.
#include <gtest/gtest.h>

// Xlib's macros (None, Bool) clash with GoogleTest's names: it comes after.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "XvfbServer.h"
#include "platform/dos.h"
#include "platform/present.h"
#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_input.h"
#include "platform/wps.h"

using platform::present::X11Presenter;

namespace {

constexpr char kTargetClass[] = "PresenterTarget";
constexpr ULONG kRefereeTimer = 1;
constexpr ULONG kRefereeMs = 10000;
// Long enough for the presenter to compose after the set-up's last activity; then a stretch over which the
// presenter of old composed about 20 times.
constexpr ULONG kSettleMs = 1000;
constexpr ULONG kQuietMs = 300;
constexpr ULONG kPollMs = 10;

HWND ShownWindowOfClass(const char* className) {
    HWND shown = NULLHANDLE;
    HENUM windows = WinBeginEnumWindows(HWND_DESKTOP);
    while (HWND hwnd = WinGetNextWindow(windows)) {
        std::array<char, 64> name{};
        WinQueryClassName(hwnd, static_cast<LONG>(name.size()), name.data());
        if (std::strcmp(name.data(), className) == 0 && WinIsWindowVisible(hwnd)) shown = hwnd;
    }
    WinEndEnumWindows(windows);
    return shown;
}

MRESULT TargetProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class X11PresenterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!xvfb_.Started()) GTEST_SKIP() << "Xvfb could not be started";
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        WinRegisterClass(hab_, kTargetClass, TargetProc, 0, 0);
        target_ = WinCreateWindow(HWND_DESKTOP, kTargetClass, "", WS_VISIBLE, 0, 0, 1024, 768, NULLHANDLE,
                                  HWND_TOP, 0, nullptr, nullptr);
        WinSetFocus(HWND_DESKTOP, target_);
        presenter_ = X11Presenter::Open(xvfb_.Display().c_str());
        ASSERT_NE(presenter_, nullptr);
        runner_ = std::thread([this] { end_ = presenter_->Run(); });
        peer_ = XOpenDisplay(xvfb_.Display().c_str());
        ASSERT_NE(peer_, nullptr);
        WaitUntilMapped();
    }

    void TearDown() override {
        if (runner_.joinable()) {
            presenter_->Stop();
            runner_.join();
        }
        if (peer_) XCloseDisplay(peer_);
        presenter_.reset();
        if (target_) WinDestroyWindow(target_);
        if (hmq_) WinDestroyMsgQueue(hmq_);
        if (hab_) WinTerminate(hab_);
    }

    void WaitUntilMapped() {
        const Window window = presenter_->WindowId();
        XSelectInput(peer_, window, StructureNotifyMask);
        XWindowAttributes attributes{};
        XGetWindowAttributes(peer_, window, &attributes);
        for (XEvent event; attributes.map_state != IsViewable && event.type != MapNotify;)
            XWindowEvent(peer_, window, StructureNotifyMask, &event);
    }

    // The next message of `kind` for the target window; a timer of the real clock fails the wait.
    QMSG NextMessage(ULONG kind) {
        WinStartTimer(hab_, target_, kRefereeTimer, kRefereeMs);
        QMSG qmsg{};
        while (WinGetMsg(hab_, &qmsg, NULLHANDLE, 0, 0)) {
            if (qmsg.msg == kind) break;
            if (qmsg.msg == WM_TIMER) {
                ADD_FAILURE() << "no message " << kind << " within " << kRefereeMs << " ms";
                break;
            }
        }
        WinStopTimer(hab_, target_, kRefereeTimer);
        return qmsg;
    }

    X11Presenter::End EndOfRun() {
        runner_.join();
        return end_;
    }

    XvfbServer xvfb_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HWND target_ = NULLHANDLE;
    std::unique_ptr<X11Presenter> presenter_;
    std::thread runner_;
    X11Presenter::End end_{};
    Display* peer_ = nullptr;
};

}  // namespace

TEST_F(X11PresenterTest, PointerMotionReachesTheInputStreamWithYFlipped) {
    XWarpPointer(peer_, None, presenter_->WindowId(), 0, 0, 0, 0, 100, 200);
    XFlush(peer_);
    QMSG move{};
    do move = NextMessage(WM_MOUSEMOVE);
    while (move.msg == WM_MOUSEMOVE && SHORT1FROMMP(move.mp1) != 100);
    EXPECT_EQ(SHORT1FROMMP(move.mp1), 100);
    EXPECT_EQ(SHORT2FROMMP(move.mp1), 767 - 200);
}

TEST_F(X11PresenterTest, AKeyReachesTheFocusWindowWithItsScanCode) {
    XKeyEvent key{};
    key.type = KeyPress;
    key.display = peer_;
    key.window = presenter_->WindowId();
    key.root = DefaultRootWindow(peer_);
    key.keycode = XKeysymToKeycode(peer_, XK_a);
    key.same_screen = True;
    XSendEvent(peer_, key.window, False, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    XFlush(peer_);
    const QMSG typed = NextMessage(WM_CHAR);
    const USHORT flags = SHORT1FROMMP(typed.mp1);
    EXPECT_TRUE(flags & KC_CHAR);
    EXPECT_TRUE(flags & KC_SCANCODE);
    EXPECT_EQ(LONGFROMMP(typed.mp1) >> 24, key.keycode - 8u);
    EXPECT_EQ(SHORT1FROMMP(typed.mp2), 'a');
}

TEST_F(X11PresenterTest, ClosingTheWindowEndsTheRun) {
    XClientMessageEvent close{};
    close.type = ClientMessage;
    close.window = presenter_->WindowId();
    close.message_type = XInternAtom(peer_, "WM_PROTOCOLS", False);
    close.format = 32;
    close.data.l[0] = static_cast<long>(XInternAtom(peer_, "WM_DELETE_WINDOW", False));
    XSendEvent(peer_, close.window, False, NoEventMask, reinterpret_cast<XEvent*>(&close));
    XFlush(peer_);
    EXPECT_EQ(EndOfRun(), X11Presenter::End::WindowClosed);
}

TEST_F(X11PresenterTest, TheDisplayGoingAwayEndsTheRun) {
    XCloseDisplay(peer_);
    peer_ = nullptr;
    xvfb_.Kill();
    EXPECT_EQ(EndOfRun(), X11Presenter::End::DisplayLost);
}

TEST_F(X11PresenterTest, StopEndsTheRun) {
    presenter_->Stop();
    EXPECT_EQ(EndOfRun(), X11Presenter::End::Stopped);
}

// While nothing on the screen changes, the presenter composes nothing; a window moved has it compose again.
TEST_F(X11PresenterTest, AnIdlePresenterComposesNothingUntilTheScreenChanges) {
    HEV quiet = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(nullptr, &quiet, 0, FALSE), NO_ERROR);
    WinWaitEventSem(quiet, kSettleMs);
    const std::uint64_t settled = presenter_->Composes();
    WinWaitEventSem(quiet, kQuietMs);
    EXPECT_EQ(presenter_->Composes(), settled) << "the presenter composed an idle screen";

    WinSetWindowPos(target_, HWND_TOP, 10, 10, 0, 0, SWP_MOVE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRefereeMs);
    while (presenter_->Composes() == settled && std::chrono::steady_clock::now() < deadline)
        WinWaitEventSem(quiet, kPollMs);
    EXPECT_GT(presenter_->Composes(), settled) << "the presenter missed a change";
    DosCloseEventSem(quiet);
}

// With the bar's module built: the bar of a Dravlen object opened on this thread shows when the X pointer
// reaches the bottom row of the window.
TEST_F(X11PresenterTest, PointerAtTheBottomRowShowsTheBar) {
    const std::filesystem::path module = std::filesystem::path(MODULE_FOLDER) / "libdravlen.so";
    if (!std::filesystem::exists(module)) GTEST_SKIP() << "the bar's module is not built";
    ASSERT_TRUE(WinRegisterObjectClass("Dravlen", "Dravlen"));
    WPObject* dravlen = wpclsNew(somFindClass(somIdFromString("Dravlen")), "Dravlen");
    ASSERT_NE(wpOpen(dravlen, NULLHANDLE, OPEN_DEFAULT, 0), NULLHANDLE);
    platform::sim::RunUntilIdle();

    // The bottom row belongs to the indicator and then the bar, not to the target window: the queues'
    // idleness is the signal, with a real-time limit as the referee. The pointer comes down from the row
    // above at each try, so a move that arrived before the bar's thread was listening is made again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRefereeMs);
    while (ShownWindowOfClass("DravlenMain") == NULLHANDLE && std::chrono::steady_clock::now() < deadline) {
        XWarpPointer(peer_, None, presenter_->WindowId(), 0, 0, 0, 0, 512, 766);
        XWarpPointer(peer_, None, presenter_->WindowId(), 0, 0, 0, 0, 512, 767);
        XSync(peer_, False);
        platform::sim::RunUntilIdle();
    }
    EXPECT_NE(ShownWindowOfClass("DravlenMain"), NULLHANDLE) << "the bar did not show";

    wpClose(dravlen);
    wpDelete(dravlen);
}
