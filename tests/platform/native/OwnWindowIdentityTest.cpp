// What our X windows say they are, under openbox and under i3: each carries WM_CLASS ("dravlen" and its
// class), _NET_WM_PID, WM_CLIENT_MACHINE and the EWMH type that fits; a plain window has its X window from
// its creation; the bar family stays override-redirect; a titled frame is a managed dialog (transient for
// its owner) or normal window, undecorated by the window manager, of fixed size unless it has a sizing
// border, and on the screen even when placed off it.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "QueueTest.h"
#include "WindowManagerSession.h"
#include "platform/native.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

using platform::native::NativeDesktop;
using Manager = WindowManagerSession::Manager;

namespace {

constexpr char kBarClass[] = "IdentityBar";
constexpr char kFlyoverClass[] = "IdentityFlyover";
constexpr char kCycleClass[] = "IdentityCycle";
constexpr char kDialogClass[] = "IdentityDialog";
constexpr char kSizableClass[] = "IdentitySizable";
constexpr char kOwnFrameClass[] = "IdentityOwnFrame";  // a frame of a class of its own, as the Window List's

class OwnWindowIdentity : public testsupport::QueueTest<::testing::TestWithParam<Manager>> {
  protected:
    OwnWindowIdentity() : session_(GetParam()) {}

    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        QueueTest::SetUp();
        for (const char* name :
             {kBarClass, kFlyoverClass, kCycleClass, kDialogClass, kSizableClass, kOwnFrameClass})
            WinRegisterClass(hab, name, WinDefWindowProc, 0, 0);
        desktop_ = NativeDesktop::Open(session_.DisplayName().c_str());
        ASSERT_NE(desktop_, nullptr);
        runner_ = std::thread([this] { desktop_->Run(); });
        ASSERT_TRUE(session_.WaitFor([this] { return desktop_->Ready(); }));
    }
    // The X thread mirrors the window manager's moves onto a frame through the frame's thread (this one): the
    // windows and their X windows go while this thread still handles messages.
    void TearDown() override {
        for (const HWND hwnd : windows_) WinDestroyWindow(hwnd);
        if (runner_.joinable()) {
            EXPECT_TRUE(WaitFor([&] { return Find("") == 0; }));
            desktop_->Stop();
            runner_.join();
        }
        desktop_.reset();
        if (session_.Started()) QueueTest::TearDown();
    }

    template <typename Done>
    bool WaitFor(Done done) {
        return session_.WaitFor([&] {
            QMSG qmsg;
            while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &qmsg);
            return done();
        });
    }

    HWND Keep(HWND hwnd) {
        windows_.push_back(hwnd);
        return hwnd;
    }

    HWND Plain(const char* windowClass, HWND owner, ULONG style) {
        return Keep(WinCreateWindow(HWND_DESKTOP, windowClass, "", style, 10, 10, 200, 30, owner, HWND_TOP, 1,
                                    nullptr, nullptr));
    }

    HWND Frame(ULONG controls, const char* clientClass, HWND owner, LONG y = 200) {
        HWND client = NULLHANDLE;
        const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &controls, clientClass, clientClass, 0,
                                              NULLHANDLE, 0, &client);
        if (owner != NULLHANDLE) WinSetOwner(frame, owner);
        WinSetWindowPos(frame, HWND_TOP, 100, y, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        return Keep(frame);
    }

    // Our X window (a child of the root, or of a window manager's frame) whose WM_CLASS class is `resClass`
    // (any of ours for an empty one).
    Window Find(const std::string& resClass) { return Find(DefaultRootWindow(Peer()), resClass, 3); }
    Window Find(Window parent, const std::string& resClass, int depth) {
        Window root = None, up = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(Peer(), parent, &root, &up, &children, &count)) return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            const bool named = resClass.empty() || ClassOf(children[i]).second == resClass;
            if (named && Cardinal(children[i], "_NET_WM_PID") == getpid())
                found = children[i];
            else if (depth > 1)
                found = Find(children[i], resClass, depth - 1);
        }
        if (children) XFree(children);
        return found;
    }

    std::pair<std::string, std::string> ClassOf(Window window) {
        XClassHint hint{};
        if (!XGetClassHint(Peer(), window, &hint)) return {};
        std::pair<std::string, std::string> names{hint.res_name, hint.res_class};
        XFree(hint.res_name);
        XFree(hint.res_class);
        return names;
    }

    std::vector<long> Longs(Window window, const char* property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(Peer(), window, XInternAtom(Peer(), property, False), 0, 64, False,
                           AnyPropertyType, &type, &format, &count, &after, &data);
        std::vector<long> values;
        if (data != nullptr && format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        if (data) XFree(data);
        return values;
    }
    long Cardinal(Window window, const char* property) {
        const std::vector<long> values = Longs(window, property);
        return values.empty() ? -1 : values.front();
    }
    std::string TypeOf(Window window) {
        const long type = Cardinal(window, "_NET_WM_WINDOW_TYPE");
        if (type <= 0) return "";
        char* name = XGetAtomName(Peer(), static_cast<Atom>(type));
        const std::string text = name;
        XFree(name);
        return text;
    }
    XWindowAttributes Attributes(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(Peer(), window, &attributes);
        return attributes;
    }

    Display* Peer() { return session_.Peer(); }

    WindowManagerSession session_;
    std::unique_ptr<NativeDesktop> desktop_;
    std::thread runner_;
    std::vector<HWND> windows_;
};

TEST_P(OwnWindowIdentity, APlainWindowHasItsXWindowBeforeItFirstShows) {
    const HWND frame = Plain(kOwnFrameClass, NULLHANDLE, 0);
    WinCreateWindow(frame, kBarClass, "", WS_VISIBLE, 0, 0, 10, 10, frame, HWND_TOP, FID_CLIENT, nullptr,
                    nullptr);
    Plain(kBarClass, NULLHANDLE, 0);
    Window bar = 0;
    ASSERT_TRUE(WaitFor([&] { return (bar = Find(kBarClass)) != 0; })) << "no X window for the hidden bar";
    const XWindowAttributes attributes = Attributes(bar);
    EXPECT_EQ(attributes.map_state, IsUnmapped);
    EXPECT_TRUE(attributes.override_redirect);
    EXPECT_EQ(ClassOf(bar).first, "dravlen");
    EXPECT_EQ(TypeOf(bar), "_NET_WM_WINDOW_TYPE_DOCK");
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    XTextProperty machine{};
    ASSERT_TRUE(XGetWMClientMachine(Peer(), bar, &machine));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(machine.value), machine.nitems), host);
    XFree(machine.value);
    // The X thread may look at the frame before its client is made, and then takes back what it made.
    EXPECT_TRUE(WaitFor([&] { return Find(kOwnFrameClass) == 0; }))
        << "a hidden window with a client is a frame: no X window before it shows";
}

TEST_P(OwnWindowIdentity, EachWindowSaysWhatItIs) {
    const HWND bar = Plain(kBarClass, NULLHANDLE, WS_VISIBLE);
    Plain(kFlyoverClass, bar, WS_VISIBLE);
    Keep(WinCreateWindow(HWND_DESKTOP, WC_MENU, "", WS_VISIBLE, 10, 100, 80, 60, bar, HWND_TOP, 2, nullptr,
                         nullptr));
    Frame(FCF_BORDER, kCycleClass, NULLHANDLE);
    Frame(FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER, kDialogClass, bar);
    Frame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, kSizableClass, NULLHANDLE);
    struct Case {
        const char* resClass;
        const char* type;
        bool overrideRedirect;
    };
    for (const Case c : {Case{kBarClass, "_NET_WM_WINDOW_TYPE_DOCK", true},
                         Case{kFlyoverClass, "_NET_WM_WINDOW_TYPE_TOOLTIP", true},
                         Case{"Menu", "_NET_WM_WINDOW_TYPE_POPUP_MENU", true},
                         Case{kCycleClass, "_NET_WM_WINDOW_TYPE_UTILITY", true},
                         Case{kDialogClass, "_NET_WM_WINDOW_TYPE_DIALOG", false},
                         Case{kSizableClass, "_NET_WM_WINDOW_TYPE_NORMAL", false}}) {
        SCOPED_TRACE(c.resClass);
        Window window = 0;
        ASSERT_TRUE(WaitFor([&] { return (window = Find(c.resClass)) != 0 && !TypeOf(window).empty(); }));
        EXPECT_EQ(TypeOf(window), c.type);
        EXPECT_EQ(ClassOf(window).first, "dravlen");
        EXPECT_EQ(static_cast<bool>(Attributes(window).override_redirect), c.overrideRedirect);
        EXPECT_TRUE(WaitFor([&] { return Attributes(window).map_state == IsViewable; })) << "not shown";
    }
    Window dialogOwner = None;
    EXPECT_TRUE(WaitFor([&] { return XGetTransientForHint(Peer(), Find(kDialogClass), &dialogOwner) != 0; }));
    EXPECT_EQ(dialogOwner, Find(kBarClass));
}

// One title bar: the frame's own; a dialog keeps its size, a frame with a sizing border may be sized.
TEST_P(OwnWindowIdentity, ATitledFrameIsUndecoratedAndSizableOnlyWithASizingBorder) {
    Frame(FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER, kDialogClass, NULLHANDLE);
    Frame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, kSizableClass, NULLHANDLE);
    struct Case {
        const char* resClass;
        bool sizable;
    };
    for (const Case c : {Case{kDialogClass, false}, Case{kSizableClass, true}}) {
        SCOPED_TRACE(c.resClass);
        Window window = 0;
        ASSERT_TRUE(WaitFor([&] { return (window = Find(c.resClass)) != 0; }));
        const std::vector<long> motif = Longs(window, "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3u);
        EXPECT_EQ(motif[0] & 2, 2) << "decorations not given";
        EXPECT_EQ(motif[2], 0) << "decorated";
        XSizeHints sizes{};
        long supplied = 0;
        ASSERT_TRUE(XGetWMNormalHints(Peer(), window, &sizes, &supplied));
        const bool fixed = (sizes.flags & PMinSize) && (sizes.flags & PMaxSize) &&
                           sizes.min_width == sizes.max_width && sizes.min_height == sizes.max_height &&
                           sizes.min_width == 300 && sizes.min_height == 200;
        EXPECT_EQ(fixed, !c.sizable);
    }
}

TEST_P(OwnWindowIdentity, AFramePlacedBelowTheScreenOpensOnIt) {
    // i3 puts a title bar of its own above a floating window whatever its Motif hints, and places the
    // decoration where the window asked to be: the window ends that much lower.
    if (GetParam() == Manager::I3) GTEST_SKIP() << "i3 decorates floating windows against their hints";
    const HWND frame = Frame(FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER, kDialogClass, NULLHANDLE, -12);
    Window window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = Find(kDialogClass)) != 0; }));
    const int screenHeight = DisplayHeight(Peer(), DefaultScreen(Peer()));
    std::string last;
    EXPECT_TRUE(WaitFor([&] {
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(Peer(), window, DefaultRootWindow(Peer()), 0, 0, &x, &y, &child);
        SWP swp{};
        WinQueryWindowPos(frame, &swp);
        last = "X window at y " + std::to_string(y) + ", frame at y " + std::to_string(swp.y);
        return y + 200 <= screenHeight && swp.y >= 0;
    })) << "the frame runs below the screen: "
        << last;
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, OwnWindowIdentity, ::testing::Values(Manager::Openbox, Manager::I3),
                         [](const auto& info) { return info.param == Manager::I3 ? "i3" : "openbox"; });

}  // namespace
