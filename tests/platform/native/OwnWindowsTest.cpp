// Our own top-level windows on a real X server: each shown one is an override-redirect X window at its
// place showing what it drew, gone when hidden, never taken for a client; pointer moves anywhere on the
// screen reach the input stream.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <thread>

#include "QueueTest.h"
#include "WindowManagerSession.h"
#include "platform/gpi.h"
#include "platform/native.h"
#include "platform/shell_host.h"
#include "platform/shl.h"

using platform::native::NativeDesktop;

namespace {

constexpr char kPaintedClass[] = "NativePainted";
constexpr RECTL kPlace{100, 50, 300, 90};  // x 100..300, y 50..90 counted upwards

MRESULT PaintedProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL all{};
    const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &all);
    WinQueryWindowRect(hwnd, &all);
    WinFillRect(hps, &all, CLR_RED);
    WinEndPaint(hps);
    return nullptr;
}

class OwnWindowsTest : public testsupport::QueueTest<> {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        QueueTest::SetUp();
        WinRegisterClass(hab, kPaintedClass, PaintedProc, 0, 0);
        desktop_ = NativeDesktop::Open(session_.DisplayName().c_str());
        ASSERT_NE(desktop_, nullptr);
        runner_ = std::thread([this] { desktop_->Run(); });
        ASSERT_TRUE(session_.WaitFor([this] { return desktop_->Ready(); }));
    }
    void TearDown() override {
        if (runner_.joinable()) {
            desktop_->Stop();
            runner_.join();
        }
        desktop_.reset();
        if (session_.Started()) QueueTest::TearDown();
    }

    // Waits, handling the test thread's messages (its windows paint meanwhile).
    template <typename Done>
    bool WaitFor(Done done) {
        return session_.WaitFor([&] {
            QMSG qmsg;
            while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
            return done();
        });
    }

    // The override-redirect, viewable child of the root at (x, y) of the X screen, 0 for none.
    Window OwnWindowAt(int x, int y) {
        Display* peer = session_.Peer();
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(peer, DefaultRootWindow(peer), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a{};
            XGetWindowAttributes(peer, children[i], &a);
            if (a.override_redirect && a.map_state == IsViewable && x >= a.x && x < a.x + a.width &&
                y >= a.y && y < a.y + a.height)
                found = children[i];
        }
        if (children) XFree(children);
        return found;
    }

    unsigned long PixelAt(Window window, int x, int y) {
        XImage* image = XGetImage(session_.Peer(), window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

    int ScreenHeight() { return DisplayHeight(session_.Peer(), DefaultScreen(session_.Peer())); }

    WindowManagerSession session_;
    std::unique_ptr<NativeDesktop> desktop_;
    std::thread runner_;
};

TEST_F(OwnWindowsTest, AShownWindowIsAnXWindowAtItsPlaceShowingWhatItDrew) {
    const HWND hwnd =
        WinCreateWindow(HWND_DESKTOP, kPaintedClass, "", WS_VISIBLE, kPlace.xLeft, kPlace.yBottom,
                        kPlace.xRight - kPlace.xLeft, kPlace.yTop - kPlace.yBottom, NULLHANDLE, HWND_TOP, 1,
                        nullptr, nullptr);
    const int top = ScreenHeight() - static_cast<int>(kPlace.yTop);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    EXPECT_EQ(OwnWindowAt(kPlace.xLeft - 1, top + 1), 0u);
    EXPECT_TRUE(WaitFor([&] { return PixelAt(shown, 5, 5) == 0xFF0000; }));
    EXPECT_EQ(desktop_->ProxyOf(shown), NULLHANDLE) << "never a client of its own";

    WinShowWindow(hwnd, FALSE);
    EXPECT_TRUE(WaitFor([&] { return OwnWindowAt(kPlace.xLeft + 1, top + 1) == 0; }));
    WinDestroyWindow(hwnd);
}

TEST_F(OwnWindowsTest, PointerMovesAnywhereReachTheInputStream) {
    Display* peer = session_.Peer();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(peer, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest on this server";
    struct Case {
        int x, y;
    };
    for (const Case c : {Case{0, 0}, Case{640, 512}, Case{1279, 1023}}) {
        XTestFakeMotionEvent(peer, DefaultScreen(peer), c.x, c.y, CurrentTime);
        XFlush(peer);
        EXPECT_TRUE(WaitFor([&] {
            POINTL at{};
            WinQueryPointerPos(HWND_DESKTOP, &at);
            return at.x == c.x && at.y == ScreenHeight() - 1 - c.y;
        })) << c.x
            << "," << c.y;
    }
}

}  // namespace
