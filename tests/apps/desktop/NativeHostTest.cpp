// dravlen-desktop --native as the task bar of a real X desktop (Xvfb with openbox and two real clients):
// the pointer at the screen's bottom edge shows the bar on the real screen, a click on the task button of
// the client that is not active activates it, and a stop signal ends the run in order with the settings
// written.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <filesystem>
#include <set>

#include "ChildProcess.h"
#include "HostRun.h"
#include "TestClient.h"
#include "WindowManagerSession.h"

namespace {

// The bar's task buttons sit after its left arrow, one button width apart.
constexpr int kFirstButtonCentre = 60;
constexpr int kButtonPitch = 40;

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// The shown override-redirect window along the bottom edge that is more than a line high: the bar.
Area BarAtBottom(Display* peer) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(peer, DefaultRootWindow(peer), &root, &parent, &children, &count);
    const int screenHeight = DisplayHeight(peer, DefaultScreen(peer));
    Area bar;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a{};
        XGetWindowAttributes(peer, children[i], &a);
        if (a.override_redirect && a.map_state == IsViewable && a.height > 1 &&
            a.y + a.height == screenHeight)
            bar = Area{a.x, a.y, a.width, a.height};
    }
    if (children) XFree(children);
    return bar;
}

// Whether something is drawn at (x, y) of the screen: the bar's buttons are, its empty part and the bare
// root are black.
bool DrawnAt(Display* peer, int x, int y) {
    XImage* image = XGetImage(peer, DefaultRootWindow(peer), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const bool drawn = (XGetPixel(image, 0, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return drawn;
}

void MovePointer(Display* peer, int x, int y) {
    XTestFakeMotionEvent(peer, DefaultScreen(peer), x, y, CurrentTime);
    XFlush(peer);
}

void Click(Display* peer) {
    XTestFakeButtonEvent(peer, Button1, True, CurrentTime);
    XTestFakeButtonEvent(peer, Button1, False, CurrentTime);
    XFlush(peer);
}

}  // namespace

TEST(NativeHost, TheBarShowsAtTheEdgeAndItsButtonsActivateRealClients) {
    WindowManagerSession session;
    if (!session.Started()) GTEST_SKIP() << session.Why();
    Display* peer = session.Peer();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(peer, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest on this server";
    TestClient first(session.DisplayName(), "First program");
    TestClient second(session.DisplayName(), "Second program");
    const HostRun run("native");
    const std::filesystem::path profile = run.Folder() / "profile.db";
    ChildProcess host(DESKTOP_PROGRAM, {"--native", "--profile=" + profile.string()},
                      run.Environment({"DISPLAY=" + session.DisplayName()}));
    std::string line;
    do line = host.ReadLine();
    while (!line.empty() && line.find("the task bar of this X display") == std::string::npos);
    ASSERT_FALSE(line.empty()) << "the host did not start its native desktop";

    const int screenHeight = DisplayHeight(peer, DefaultScreen(peer));
    Area bar;
    ASSERT_TRUE(session.WaitFor([&] {
        MovePointer(peer, DisplayWidth(peer, DefaultScreen(peer)) / 2, screenHeight - 1);
        return (bar = BarAtBottom(peer)).height > 0;
    })) << "no bar along the bottom edge";

    // openbox gives the focus to the client mapped last; the button of the other one must activate it.
    ASSERT_TRUE(session.WaitFor([&] { return session.RootWindowProperty("_NET_ACTIVE_WINDOW") != 0; }));
    const unsigned long inactive =
        session.RootWindowProperty("_NET_ACTIVE_WINDOW") == first.Id() ? second.Id() : first.Id();
    std::set<unsigned long> activated;
    for (int button = 0; button < 2; ++button) {
        const int x = bar.x + kFirstButtonCentre + button * kButtonPitch, y = bar.y + bar.height / 2;
        ASSERT_TRUE(session.WaitFor([&] {
            MovePointer(peer, x, screenHeight - 1);
            return BarAtBottom(peer).height > 0 && DrawnAt(peer, x, y);
        })) << "button "
            << button << " not shown";
        MovePointer(peer, x, y);
        Click(peer);
        session.WaitFor([&] { return session.RootWindowProperty("_NET_ACTIVE_WINDOW") == inactive; }, 3000);
        activated.insert(session.RootWindowProperty("_NET_ACTIVE_WINDOW"));
    }
    EXPECT_TRUE(activated.contains(inactive)) << "no button activated the client that was not active";

    host.Terminate();
    const std::string rest = host.ReadToEnd();
    EXPECT_EQ(host.Wait(), 0) << rest;
    EXPECT_NE(rest.find("shutting down: asked to stop"), std::string::npos) << rest;
    EXPECT_TRUE(std::filesystem::exists(profile));
    EXPECT_GT(std::filesystem::file_size(profile), 0u);
}
