// Our own top-level windows on a real X server: each shown one is an override-redirect X window at its
// place showing what it drew, gone when hidden, never taken for a client; a frame with a title bar is a
// managed client instead, named and classed after the frame, closed and moved by the window manager;
// pointer moves anywhere on the screen reach the input stream.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "QueueTest.h"
#include "TestClient.h"
#include "WindowManagerSession.h"
#include "platform/gpi.h"
#include "platform/native.h"
#include "platform/shell_host.h"
#include "platform/shl.h"
#include "platform/win_frame.h"
#include "win/Idle.h"

using platform::native::NativeDesktop;

namespace {

constexpr char kPaintedClass[] = "NativePainted";
constexpr char kCoverClass[] = "NativeCover";
constexpr RECTL kPlace{100, 50, 300, 90};  // x 100..300, y 50..90 counted upwards
// 300 wide and 200 high, so the tests that look at or click its middle use (150, 100) within the X
// window.
constexpr RECTL kFramePlace{100, 200, 400, 400};

// Fills the window with one colour.
template <LONG kColor>
MRESULT PaintedProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL all{};
    const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &all);
    WinQueryWindowRect(hwnd, &all);
    WinFillRect(hps, &all, kColor);
    WinEndPaint(hps);
    return nullptr;
}

class OwnWindowsTest : public testsupport::RecordingTest<> {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        RecordingTest::SetUp();
        WinRegisterClass(hab, kPaintedClass, PaintedProc<CLR_RED>, 0, 0);
        WinRegisterClass(hab, kCoverClass, PaintedProc<CLR_BLUE>, 0, 0);
        desktop_ = NativeDesktop::Open(session_.DisplayName().c_str());
        ASSERT_NE(desktop_, nullptr);
        runner_ = std::thread([this] {
            xThread_ = gettid();
            desktop_->Run();
        });
        ASSERT_TRUE(session_.WaitFor([this] { return desktop_->Ready(); }));
    }
    void TearDown() override {
        ForgetTitledFrames();
        if (runner_.joinable()) {
            desktop_->Stop();
            runner_.join();
        }
        desktop_.reset();
        if (session_.Started()) RecordingTest::TearDown();
    }

    // Waits, handling the test thread's messages (its windows paint meanwhile).
    template <typename Done>
    bool WaitFor(Done done) {
        // Each try empties the message queue before it looks at the condition, so a paint or a
        // mirrored move that is already queued is done by the time `done` is asked.
        return session_.WaitFor([&] {
            QMSG qmsg;
            while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
            return done();
        });
    }

    // The override-redirect, viewable child of the root at (x, y) of the X screen, 0 for none.
    Window OwnWindowAt(int x, int y) {
        // Goes through the root's direct children. A managed client does not count even if it
        // covers the point, because its override_redirect is false.
        Display* peer = session_.Peer();
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(peer, DefaultRootWindow(peer), &root, &parent, &children, &count);
        Window found = 0;
        // XQueryTree lists the children from bottom to top, so the last match kept is the topmost
        // window at the point. The right and bottom edges are exclusive: a window at x 100 with
        // width 200 covers 100 to 299.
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

    // Takes x and y from the window's own top-left corner, y downwards. A window that cannot be
    // read gives 0, which is not the red the tests wait for.
    unsigned long PixelAt(Window window, int x, int y) {
        XImage* image = XGetImage(session_.Peer(), window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return 0;
        // Keeps the low 24 bits, so whatever a deeper visual holds above them does not disturb the
        // comparison with 0xFF0000.
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

    // Needed to turn y round: the platform counts upwards from the bottom of the screen, X
    // downwards from the top.
    int ScreenHeight() { return DisplayHeight(session_.Peer(), DefaultScreen(session_.Peer())); }

    // A visible frame with a title bar (as a dialog has) at kFramePlace, with a client of `clientClass`.
    HWND CreateTitledFrame(const char* title, const char* clientClass = testsupport::kRecorderClass) {
        ULONG controls = FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER;
        // The frame style is 0, so the frame itself is still hidden here; it is placed first and
        // shown afterwards, and so first appears at kFramePlace. The handle of its client window
        // goes to client_.
        const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &controls, clientClass, title, WS_VISIBLE,
                                              NULLHANDLE, 0, &client_);
        const RECTL& r = kFramePlace;
        // WinSetWindowPos wants a size, not the opposite corner: 400 - 100 = 300 wide and 400 -
        // 200 = 200 high.
        WinSetWindowPos(frame, HWND_TOP, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom,
                        SWP_MOVE | SWP_SIZE);
        WinShowWindow(frame, TRUE);
        frames_.push_back(frame);
        return frame;
    }

    // The X thread mirrors onto a managed frame through the frame's thread (this one): the frames and their
    // X windows go while this thread still handles messages.
    void ForgetTitledFrames() {
        // Without frames there is nothing to wait for, and the client list is not asked for, which
        // matters when the session never started.
        if (frames_.empty()) return;
        for (const HWND frame : frames_) WinDestroyWindow(frame);
        frames_.clear();
        EXPECT_TRUE(WaitFor([&] { return OwnClients().empty(); }));
    }

    // Our own frames are told from other clients by a property on their X window, so a TestClient
    // that is still open does not hold up ForgetTitledFrames.
    std::vector<Window> OwnClients() {
        std::vector<Window> own;
        for (const Window client : session_.ClientList())
            if (!Text(client, "_DRAVLEN_OWN").empty()) own.push_back(client);
        return own;
    }

    // Reads up to 1024 units of 32 bits, that is 4096 bytes, of a property of any type. An absent
    // property gives an empty string. The count is in items, which equals bytes only for 8-bit
    // data; for other formats only whether the result is empty is meaningful, and OwnClients asks
    // no more than that.
    std::string Text(Window window, const char* property) {
        Display* peer = session_.Peer();
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(peer, window, XInternAtom(peer, property, False), 0, 1024, False, AnyPropertyType,
                           &type, &format, &count, &after, &data);
        const std::string text = data ? std::string(reinterpret_cast<char*>(data), count) : std::string();
        if (data) XFree(data);
        return text;
    }

    // The window manager's client named `title`, 0 for none.
    Window ClientNamed(const std::string& title) {
        for (const Window client : session_.ClientList())
            if (Text(client, "_NET_WM_NAME") == title) return client;
        return 0;
    }

    // Asks the server to translate the window's corner, as a window manager may have put the
    // client inside a window of its own; the x and y attributes would then be relative to that
    // parent and not to the screen.
    POINTL RootPosition(Window window) {
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(session_.Peer(), window, DefaultRootWindow(session_.Peer()), 0, 0, &x, &y,
                              &child);
        return POINTL{x, y};
    }

    // A shown top-level window of ours at kPlace, painted red.
    HWND CreatePaintedAtPlace() {
        return WinCreateWindow(HWND_DESKTOP, kPaintedClass, "", WS_VISIBLE, kPlace.xLeft, kPlace.yBottom,
                               kPlace.xRight - kPlace.xLeft, kPlace.yTop - kPlace.yBottom, NULLHANDLE,
                               HWND_TOP, 1, nullptr, nullptr);
    }

    // How often the X thread has blocked and been woken again.
    long XThreadWakeUps() {
        std::ifstream status("/proc/self/task/" + std::to_string(xThread_.load()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("voluntary_ctxt_switches:"))
                return std::stol(line.substr(line.find(':') + 1));
        return -1;
    }

    // The window's showing may still bring an event or two (the pointer's crossing): the X thread settles
    // first. These are intervals of quiet, not waits for another thread.
    long SettledXThreadWakeUps() {
        constexpr int kSettleMs = 300, kSettleTries = 10;
        long before = XThreadWakeUps();
        for (int tries = 0; tries < kSettleTries && before >= 0; ++tries) {
            session_.WaitFor([] { return false; }, kSettleMs);
            const long now = XThreadWakeUps();
            if (now == before) break;
            before = now;
        }
        return before;
    }

    // Whether `ours` lies above `other` among the root's children.
    bool StackedAbove(Window ours, Window other) {
        Display* peer = session_.Peer();
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(peer, DefaultRootWindow(peer), &root, &parent, &children, &count);
        const std::vector<Window> bottomFirst(children, children + count);
        if (children) XFree(children);
        const auto oursAt = std::find(bottomFirst.begin(), bottomFirst.end(), ours);
        const auto otherAt = std::find(bottomFirst.begin(), bottomFirst.end(), other);
        return oursAt != bottomFirst.end() && otherAt != bottomFirst.end() && oursAt > otherAt;
    }

    static constexpr int kIdleMs = 2500;
    static constexpr int kQuietMs = 1000;

    HWND client_ = NULLHANDLE;
    std::vector<HWND> frames_;
    std::atomic<pid_t> xThread_{0};

    // Declared before desktop_, so it is destroyed after it and the X server outlasts the
    // desktop's connection.
    WindowManagerSession session_;
    std::unique_ptr<NativeDesktop> desktop_;
    std::thread runner_;
};

TEST_F(OwnWindowsTest, AShownWindowIsAnXWindowAtItsPlaceShowingWhatItDrewEachTimeItIsShown) {
    const HWND hwnd = CreatePaintedAtPlace();
    const int top = ScreenHeight() - static_cast<int>(kPlace.yTop);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    EXPECT_EQ(OwnWindowAt(kPlace.xLeft - 1, top + 1), 0u);
    EXPECT_TRUE(WaitFor([&] { return PixelAt(shown, 5, 5) == 0xFF0000; }));
    EXPECT_EQ(desktop_->ProxyOf(shown), NULLHANDLE) << "never a client of its own";

    WinShowWindow(hwnd, FALSE);
    EXPECT_TRUE(WaitFor([&] { return OwnWindowAt(kPlace.xLeft + 1, top + 1) == 0; }));
    WinShowWindow(hwnd, TRUE);
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    EXPECT_TRUE(WaitFor([&] { return PixelAt(shown, 5, 5) == 0xFF0000; })) << "shown again, drawn again";
    WinDestroyWindow(hwnd);
}

// A covered part of one of ours shows what it drew again when it is uncovered (a menu closing over the bar,
// a flyover going from over another): the server paints it from the window's picture.
TEST_F(OwnWindowsTest, AnUncoveredPartIsDrawnAgain) {
    const HWND below = CreatePaintedAtPlace();
    const int top = ScreenHeight() - static_cast<int>(kPlace.yTop);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    ASSERT_TRUE(WaitFor([&] { return PixelAt(shown, 5, 5) == 0xFF0000; }));
    const HWND cover =
        WinCreateWindow(HWND_DESKTOP, kCoverClass, "", WS_VISIBLE, kPlace.xLeft, kPlace.yBottom, 50,
                        kPlace.yTop - kPlace.yBottom, NULLHANDLE, HWND_TOP, 2, nullptr, nullptr);
    const Window root = DefaultRootWindow(session_.Peer());
    const int x = static_cast<int>(kPlace.xLeft) + 5, y = top + 5;
    ASSERT_TRUE(WaitFor([&] { return PixelAt(root, x, y) == 0x0000FF; })) << "not covered";

    WinDestroyWindow(cover);
    EXPECT_TRUE(WaitFor([&] { return PixelAt(root, x, y) == 0xFF0000; })) << "the covered part stays stale";
    WinDestroyWindow(below);
}

// Nothing changes, nothing is read from the server: the X thread stays in its one wait (it used to look at
// our windows on a timer).
TEST_F(OwnWindowsTest, AnIdleXThreadIsNotWoken) {
    const HWND hwnd = CreatePaintedAtPlace();
    const int top = ScreenHeight() - static_cast<int>(kPlace.yTop);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    ASSERT_TRUE(WaitFor([&] { return PixelAt(shown, 5, 5) == 0xFF0000; }));
    ASSERT_TRUE(WaitFor([&] { return platform::win::AllQueuesIdle(); }));

    const long before = SettledXThreadWakeUps();
    ASSERT_GE(before, 0);
    session_.WaitFor([] { return false; }, kIdleMs);
    EXPECT_EQ(XThreadWakeUps(), before) << "woken while nothing changed";
    WinDestroyWindow(hwnd);
}

// The indicator raises itself every second while it is already on top: such a raise changes nothing, so the
// X thread is not woken by it and sends nothing.
TEST_F(OwnWindowsTest, ARaiseOfTheTopWindowDoesNotWakeTheXThread) {
    const HWND hwnd = CreatePaintedAtPlace();
    const int top = ScreenHeight() - static_cast<int>(kPlace.yTop);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    ASSERT_TRUE(WaitFor([&] { return PixelAt(shown, 5, 5) == 0xFF0000; }));
    const long before = SettledXThreadWakeUps();
    ASSERT_GE(before, 0);

    constexpr int kRaises = 20;
    for (int i = 0; i < kRaises; ++i) ASSERT_TRUE(WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER));
    session_.WaitFor([] { return false; }, kQuietMs);
    EXPECT_EQ(XThreadWakeUps(), before) << "woken by raises that changed nothing";
    WinDestroyWindow(hwnd);
}

// A window manager that raises a client to the very top of the root's children goes over ours, and says so
// in _NET_CLIENT_LIST_STACKING: ours go back above it without anything of ours changing. (openbox stacks its
// clients below a window of its own, so the test raises a window itself and touches the property, as such a
// manager does.)
TEST_F(OwnWindowsTest, OursGoBackAboveAWindowRaisedOverThemWhenTheClientsAreRestacked) {
    const HWND hwnd = CreatePaintedAtPlace();
    const int top = ScreenHeight() - static_cast<int>(kPlace.yTop);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = OwnWindowAt(kPlace.xLeft + 1, top + 1)) != 0; }));
    Display* peer = session_.Peer();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window over =
        XCreateWindow(peer, DefaultRootWindow(peer), static_cast<int>(kPlace.xLeft), top, 50, 20, 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(peer, over);
    XSync(peer, False);
    ASSERT_FALSE(StackedAbove(shown, over));

    const Atom stacking = XInternAtom(peer, "_NET_CLIENT_LIST_STACKING", False);
    XChangeProperty(peer, DefaultRootWindow(peer), stacking, XA_WINDOW, 32, PropModeAppend, nullptr, 0);
    XFlush(peer);
    EXPECT_TRUE(WaitFor([&] { return StackedAbove(shown, over); }));
    XDestroyWindow(peer, over);
    WinDestroyWindow(hwnd);
}

TEST_F(OwnWindowsTest, ATitledFrameIsAManagedClientNamedAndClassedAfterIt) {
    const HWND frame = CreateTitledFrame("Dravlen Settings");
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = ClientNamed("Dravlen Settings")) != 0; }));
    Display* peer = session_.Peer();
    XWindowAttributes attributes{};
    XGetWindowAttributes(peer, shown, &attributes);
    EXPECT_FALSE(attributes.override_redirect);
    EXPECT_EQ(Text(shown, "WM_NAME"), "Dravlen Settings");
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(peer, shown, &hint));
    EXPECT_STREQ(hint.res_name, "dravlen");
    EXPECT_STREQ(hint.res_class, testsupport::kRecorderClass) << "a plain frame is named after its client";
    XFree(hint.res_name);
    XFree(hint.res_class);
    Atom* protocols = nullptr;
    int count = 0;
    ASSERT_TRUE(XGetWMProtocols(peer, shown, &protocols, &count));
    EXPECT_NE(std::find(protocols, protocols + count, XInternAtom(peer, "WM_DELETE_WINDOW", False)),
              protocols + count);
    XFree(protocols);
    EXPECT_EQ(desktop_->ProxyOf(shown), NULLHANDLE) << "a client, but ours: never a proxy";

    WinSetWindowText(frame, "Renamed");
    EXPECT_TRUE(WaitFor([&] { return ClientNamed("Renamed") == shown; }));
}

// A frame that showed before its title bar was made (its X window then was an override-redirect one) is a
// managed client once it has one.
TEST_F(OwnWindowsTest, AFrameWhoseTitleBarCameAfterItShowedBecomesAManagedClient) {
    // Only a border: without a title bar the frame must first appear as an override-redirect
    // window, which the first wait below confirms.
    ULONG controls = FCF_BORDER;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &controls, testsupport::kRecorderClass,
                                          "Late title", 0, NULLHANDLE, 0, &client_);
    const RECTL& r = kFramePlace;
    WinSetWindowPos(frame, HWND_TOP, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom,
                    SWP_MOVE | SWP_SIZE | SWP_SHOW);
    frames_.push_back(frame);
    const int top = ScreenHeight() - static_cast<int>(r.yTop);
    ASSERT_TRUE(WaitFor([&] { return OwnWindowAt(r.xLeft + 1, top + 1) != 0; })) << "not shown unmanaged";

    // The title bar is added by hand as a child with the frame's title bar id. The frame learns of
    // it only from the WM_UPDATEFRAME sent next, which is what has to trigger the change to a
    // managed client.
    WinCreateWindow(frame, WC_TITLEBAR, "Late title", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_TITLEBAR,
                    nullptr, nullptr);
    WinSendMsg(frame, WM_UPDATEFRAME, MPFROMLONG(FCF_TITLEBAR), nullptr);
    EXPECT_TRUE(WaitFor([&] { return ClientNamed("Late title") != 0; }));
    // Checked once, without waiting: by the time the managed client is listed, the old window must
    // already be gone from this place.
    EXPECT_EQ(OwnWindowAt(r.xLeft + 1, top + 1), 0u) << "the override-redirect window stayed";
}

TEST_F(OwnWindowsTest, AManagedFrameShowsWhatItsClientDrew) {
    CreateTitledFrame("Painted", kPaintedClass);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = ClientNamed("Painted")) != 0; }));
    // The middle, (150, 100), lies well inside the client area, away from the title bar and the
    // border, which PaintedProc does not draw.
    const int middleX = (kFramePlace.xRight - kFramePlace.xLeft) / 2;
    const int middleY = (kFramePlace.yTop - kFramePlace.yBottom) / 2;
    EXPECT_TRUE(WaitFor([&] { return PixelAt(shown, middleX, middleY) == 0xFF0000; }));
}

TEST_F(OwnWindowsTest, AManagedFrameIsDrawnAgainWhereAClientUncoversIt) {
    CreateTitledFrame("Uncovered", kPaintedClass);
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = ClientNamed("Uncovered")) != 0; }));
    const int middleX = (kFramePlace.xRight - kFramePlace.xLeft) / 2;
    const int middleY = (kFramePlace.yTop - kFramePlace.yBottom) / 2;
    ASSERT_TRUE(WaitFor([&] { return PixelAt(shown, middleX, middleY) == 0xFF0000; }));
    TestClient cover(session_.DisplayName(), "Cover");
    // The cover is moved only once the window manager lists it, so the move is not mixed up with
    // its first placement.
    ASSERT_TRUE(WaitFor([&] { return ClientNamed("Cover") != 0; }));
    const POINTL at = RootPosition(shown);
    XMoveWindow(session_.Peer(), cover.Id(), at.x, at.y);
    XFlush(session_.Peer());
    // Must be seen before the cover goes; otherwise the last check could be met by the first
    // drawing and would prove nothing about drawing again.
    ASSERT_TRUE(WaitFor([&] { return PixelAt(shown, middleX, middleY) != 0xFF0000; })) << "covered";

    cover.Destroy();
    EXPECT_TRUE(WaitFor([&] { return PixelAt(shown, middleX, middleY) == 0xFF0000; }));
}

TEST_F(OwnWindowsTest, AClickOnAManagedFrameReachesItsClient) {
    Display* peer = session_.Peer();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(peer, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest on this server";
    CreateTitledFrame("Clickable");
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = ClientNamed("Clickable")) != 0; }));
    const POINTL at = RootPosition(shown);
    const int middleX = (kFramePlace.xRight - kFramePlace.xLeft) / 2;
    const int middleY = (kFramePlace.yTop - kFramePlace.yBottom) / 2;
    // The button events carry no position, so the pointer is moved to the middle of the frame
    // first, from the frame's real place on the screen.
    XTestFakeMotionEvent(peer, DefaultScreen(peer), at.x + middleX, at.y + middleY, CurrentTime);
    XTestFakeButtonEvent(peer, 1, True, CurrentTime);
    XTestFakeButtonEvent(peer, 1, False, CurrentTime);
    XFlush(peer);

    std::vector<testsupport::LoggedMessage> presses;
    // Gathers presses over all tries and passes over the other messages, such as the mouse moves
    // the motion causes. The frame's client has the recorder class by default, so its messages are
    // in the log.
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& entry : log.Take())
            if (entry.msg == WM_BUTTON1DOWN) presses.push_back(entry);
        return !presses.empty();
    }));
    EXPECT_TRUE(testsupport::ExpectSequence(
        presses, {{WM_BUTTON1DOWN, testsupport::kWindow | testsupport::kPosted, nullptr, nullptr, client_}},
        "a click in a managed frame's client"));
}

TEST_F(OwnWindowsTest, TheWindowManagersCloseReachesTheFrameAsWmClose) {
    CreateTitledFrame("Closable");
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = ClientNamed("Closable")) != 0; }));
    Display* peer = session_.Peer();
    // A request to close, in the form the window manager specification gives it: it names the
    // client but is sent to the root window, with both substructure masks, so that the window
    // manager receives it. The timestamp in data.l[0] stays 0.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = shown;
    close.xclient.message_type = XInternAtom(peer, "_NET_CLOSE_WINDOW", False);
    close.xclient.format = 32;
    close.xclient.data.l[1] = 2;  // from a pager
    XSendEvent(peer, DefaultRootWindow(peer), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &close);
    XFlush(peer);

    std::vector<testsupport::LoggedMessage> closes;
    // Only WM_CLOSE entries are kept, so the messages of creating and showing the frame do not
    // count.
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& entry : log.Take())
            if (entry.msg == WM_CLOSE) closes.push_back(entry);
        return !closes.empty();
    }));
    // The frame passes its WM_CLOSE on to its client.
    EXPECT_TRUE(testsupport::ExpectSequence(closes,
                                            {{WM_CLOSE, testsupport::kWindow, nullptr, nullptr, client_}},
                                            "WM_DELETE_WINDOW on a titled frame"));
}

TEST_F(OwnWindowsTest, AMoveByTheWindowManagerIsMirroredOntoTheFrame) {
    const HWND frame = CreateTitledFrame("Movable");
    Window shown = 0;
    ASSERT_TRUE(WaitFor([&] { return (shown = ClientNamed("Movable")) != 0; }));
    // Only a request, as the window manager decides on the final place and may add its decoration.
    // The check below therefore compares with where the window really is, not with (400, 300).
    XMoveWindow(session_.Peer(), shown, 400, 300);
    XFlush(session_.Peer());

    EXPECT_TRUE(WaitFor([&] {
        const POINTL at = RootPosition(shown);
        SWP swp{};
        WinQueryWindowPos(frame, &swp);
        // The first condition waits until the window has left its old x, since the frame and its X
        // window could already agree before the move. The y is that of the bottom edge: on a
        // screen 1024 rows high, a top at row 300 and a height of 200 give 1024 - 300 - 200 = 524.
        return at.x != kFramePlace.xLeft && swp.x == at.x && swp.y == ScreenHeight() - at.y - swp.cy;
    }));
}

TEST_F(OwnWindowsTest, PointerMovesAnywhereReachTheInputStream) {
    Display* peer = session_.Peer();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(peer, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest on this server";
    struct Case {
        int x, y;
    };
    // Two opposite corners and the middle of a screen of 1280 by 1024, so a point lost or shifted
    // at an edge shows up.
    for (const Case c : {Case{0, 0}, Case{640, 512}, Case{1279, 1023}}) {
        XTestFakeMotionEvent(peer, DefaultScreen(peer), c.x, c.y, CurrentTime);
        XFlush(peer);
        EXPECT_TRUE(WaitFor([&] {
            POINTL at{};
            WinQueryPointerPos(HWND_DESKTOP, &at);
            // A point needs the extra 1 that a window's edge does not: of 1024 rows, row 0 becomes
            // 1023 and row 1023 becomes 0.
            return at.x == c.x && at.y == ScreenHeight() - 1 - c.y;
        })) << c.x
            << "," << c.y;
    }
}

}  // namespace
