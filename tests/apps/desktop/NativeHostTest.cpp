// dravlen-desktop --native as the task bar of a real X desktop (Xvfb with openbox and real clients): the
// pointer at the edge of each location shows the bar on the real screen, a click on the task button of the
// client that is not active activates it, the bar's menu minimizes them all, the hot keys cycle to another
// client whichever client has the focus, warps of the pointer hide and show the bar, the menu's shutdown
// ends the program, and a stop signal or the display going away ends the run in order with the settings
// written. One test takes the README's picture of the bar over real X programs.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

#include "BarOnScreen.h"
#include "ChildProcess.h"
#include "HostRun.h"
#include "PropertyFlood.h"
#include "TestClient.h"
#include "TestPictures.h"
#include "WindowManagerSession.h"
#include "platform/prf.h"

namespace {

// The default forward hot key: Ctrl+Alt with the key of scan code 0x34 (X keycode 0x34 + 8).
constexpr unsigned int kForwardKeycode = 0x34 + 8;

using Area = ScreenArea;

// The host makes and destroys X windows while the test looks at the screen: a window gone between the
// look at the tree and the look at the window is no error.
int IgnoreVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

// The process's resident memory in kB (VmRSS), 0 when it cannot be read.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A warp moves the pointer without any motion of the device: no raw motion event comes of it.
void WarpPointer(Display* peer, int x, int y) {
    XWarpPointer(peer, None, DefaultRootWindow(peer), 0, 0, 0, 0, x, y);
    XFlush(peer);
}

// Whether a panel above the bar (the flyover) shows text: a dark pixel along its middle row.
bool FlyoverTextShownIn(Display* peer, const Area& bar) {
    constexpr unsigned long kDark = 0x404040;
    for (const Area& panel : ShownPanels(peer)) {
        if (panel.y + panel.height > bar.y) continue;
        XImage* row = XGetImage(peer, DefaultRootWindow(peer), panel.x, panel.y + panel.height / 2,
                                static_cast<unsigned>(panel.width), 1, AllPlanes, ZPixmap);
        if (row == nullptr) continue;
        bool dark = false;
        for (int x = 0; x < panel.width && !dark; ++x) dark = (XGetPixel(row, x, 0) & 0xFFFFFF) < kDark;
        XDestroyImage(row);
        if (dark) return true;
    }
    return false;
}

// The screen as a PNG file.
bool WriteScreenPng(Display* peer, const std::string& path) {
    const int width = DisplayWidth(peer, DefaultScreen(peer)),
              height = DisplayHeight(peer, DefaultScreen(peer));
    XImage* image = XGetImage(peer, DefaultRootWindow(peer), 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) data[y * stride + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    XDestroyImage(image);
    return written;
}

void Click(Display* peer, unsigned int button = Button1) {
    XTestFakeButtonEvent(peer, button, True, CurrentTime);
    XTestFakeButtonEvent(peer, button, False, CurrentTime);
    XFlush(peer);
}

void PressKey(Display* peer, unsigned int keycode, bool down) {
    XTestFakeKeyEvent(peer, keycode, down, CurrentTime);
    XFlush(peer);
}

class NativeHost : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        XSetErrorHandler(IgnoreVanishedWindows);
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(Peer(), &event, &error, &major, &minor))
            GTEST_SKIP() << "no XTest on this server";
    }

    Display* Peer() const { return session_.Peer(); }
    int Width() const { return DisplayWidth(Peer(), DefaultScreen(Peer())); }
    int Height() const { return DisplayHeight(Peer(), DefaultScreen(Peer())); }

    // Starts the host on the display with the run's profile (and `more` arguments and `environment`) and
    // waits until it follows the display.
    std::unique_ptr<ChildProcess> StartHost(const std::vector<std::string>& more = {},
                                            std::vector<std::string> environment = {}) {
        std::vector<std::string> arguments{"--native", "--profile=" + Profile().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        environment.push_back("DISPLAY=" + session_.DisplayName());
        auto host = std::make_unique<ChildProcess>(DESKTOP_PROGRAM, arguments, run_.Environment(environment));
        EXPECT_TRUE(host->ReadLineWith("the task bar of this X display"))
            << "the host did not start its native desktop";
        return host;
    }

    // Ends the host as Ctrl+C does and checks it shut down in order with the settings written.
    void StopHost(ChildProcess& host) {
        host.Terminate();
        const std::string rest = host.ReadToEnd();
        EXPECT_EQ(host.Wait(), 0) << rest;
        EXPECT_NE(rest.find("shutting down: asked to stop"), std::string::npos) << rest;
        EXPECT_TRUE(std::filesystem::exists(Profile()));
        EXPECT_GT(std::filesystem::file_size(Profile()), 0u);
    }

    std::filesystem::path Profile() const { return run_.Folder() / "profile.db"; }

    // Stores the bar's location in the run's profile, as the notebook leaves it, before the host starts.
    void StoreLocation(ULONG location) const {
        PrfSetUserProfilePath(Profile().c_str());
        EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Dravlen_KVW", "taskListLocation", &location,
                                        sizeof location));
        PrfSetUserProfilePath(nullptr);
    }

    // Stores the titles the bar ignores, as the Ignore page leaves them (sorted, each ended by a zero byte).
    void StoreIgnoreList(const std::string& titles) const {
        PrfSetUserProfilePath(Profile().c_str());
        EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Dravlen_KVW", "IgnoreList",
                                        const_cast<char*>(titles.data()), static_cast<ULONG>(titles.size())));
        PrfSetUserProfilePath(nullptr);
    }

    // The pointer moved onto the edge point (x, y) from one pixel inside: a move to where the pointer
    // already is makes no motion, and the host may not follow the display yet at the first touch.
    void TouchEdge(int x, int y) {
        const int inwardX = x == 0 ? 1 : (x == Width() - 1 ? x - 1 : x);
        const int inwardY = y == 0 ? 1 : (y == Height() - 1 ? y - 1 : y);
        MovePointer(Peer(), inwardX, inwardY);
        MovePointer(Peer(), x, y);
    }

    // The pointer moved to the middle of the screen (from one pixel beside it, so that each call is a real
    // motion), onto a real client or the root. The bar ignores moves until it has answered its show
    // request, so a caller waiting for it to hide moves at each try.
    void MoveAwayFromTheEdge() {
        MovePointer(Peer(), Width() / 2 + 1, Height() / 2);
        MovePointer(Peer(), Width() / 2, Height() / 2);
    }

    // The edge point (x, y) touched until a panel covers it.
    std::optional<Area> ShowBarAt(int x, int y) {
        std::optional<Area> bar;
        session_.WaitFor([&] {
            TouchEdge(x, y);
            return (bar = PanelAt(Peer(), x, y)).has_value();
        });
        return bar;
    }

    unsigned long Active() const { return session_.RootWindowProperty("_NET_ACTIVE_WINDOW"); }

    WindowManagerSession session_;
    // A folder of the test's own: ctest runs these tests side by side.
    HostRun run_{std::string("native-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(NativeHost, TheBarShowsAtTheEdgeAndItsButtonsActivateRealClients) {
    TestClient first(session_.DisplayName(), "First program");
    TestClient second(session_.DisplayName(), "Second program");
    const std::unique_ptr<ChildProcess> host = StartHost();

    const std::optional<Area> bar = ShowBarAt(Width() / 2, Height() - 1);
    ASSERT_TRUE(bar.has_value()) << "no bar along the bottom edge";
    ASSERT_EQ(bar->y + bar->height, Height());

    // openbox gives the focus to the client mapped last; the button of the other one must activate it.
    ASSERT_TRUE(session_.WaitFor([&] { return Active() != 0; }));
    const unsigned long inactive = Active() == first.Id() ? second.Id() : first.Id();
    std::set<unsigned long> activated;
    for (int button = 0; button < 2; ++button) {
        const int x = bar->x + kFirstButtonCentre + button * kButtonPitch, y = bar->y + bar->height / 2;
        ASSERT_TRUE(session_.WaitFor([&] {
            TouchEdge(x, Height() - 1);
            return PanelAt(Peer(), x, Height() - 1).has_value() && DrawnAt(Peer(), x, y);
        })) << "button "
            << button << " not shown";
        MovePointer(Peer(), x, y);
        Click(Peer());
        session_.WaitFor([&] { return Active() == inactive; }, 3000);
        activated.insert(Active());
    }
    EXPECT_TRUE(activated.contains(inactive)) << "no button activated the client that was not active";
    StopHost(*host);
}

// Mouse button 2 (X's right button) on the bar's empty part opens its menu; its "Mi~nimize all", chosen
// with its mnemonic key, iconifies every real client through the window manager.
TEST_F(NativeHost, MinimizeAllFromTheBarsMenuIconifiesEveryRealClient) {
    TestClient first(session_.DisplayName(), "First program");
    TestClient second(session_.DisplayName(), "Second program");
    const std::unique_ptr<ChildProcess> host = StartHost();
    const std::optional<Area> bar = ShowBarAt(Width() / 2, Height() - 1);
    ASSERT_TRUE(bar.has_value()) << "no bar along the bottom edge";
    ASSERT_FALSE(first.Iconic() || second.Iconic());

    MovePointer(Peer(), bar->x + bar->width / 2, bar->y + bar->height / 2);
    Click(Peer(), Button3);
    ASSERT_TRUE(session_.WaitFor([&] { return ShownPanels(Peer()).size() >= 2; }))
        << "no menu beside the bar";
    const unsigned int mnemonic = XKeysymToKeycode(Peer(), XK_n);
    PressKey(Peer(), mnemonic, true);
    PressKey(Peer(), mnemonic, false);

    EXPECT_TRUE(session_.WaitFor([&] { return first.Iconic() && second.Iconic(); }))
        << "minimize all left a real client shown";
    StopHost(*host);
}

// "Sh~utdown dravlen" from the bar's menu ends the program in order: the settings written, the hot keys
// released with the display connection, exit status 0.
TEST_F(NativeHost, ShutdownFromTheBarsMenuEndsTheProgramInOrder) {
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> host = StartHost();
    const std::optional<Area> bar = ShowBarAt(Width() / 2, Height() - 1);
    ASSERT_TRUE(bar.has_value()) << "no bar along the bottom edge";

    MovePointer(Peer(), bar->x + bar->width / 2, bar->y + bar->height / 2);
    Click(Peer(), Button3);
    ASSERT_TRUE(session_.WaitFor([&] { return ShownPanels(Peer()).size() >= 2; }))
        << "no menu beside the bar";
    const unsigned int mnemonic = XKeysymToKeycode(Peer(), XK_u);
    PressKey(Peer(), mnemonic, true);
    PressKey(Peer(), mnemonic, false);

    // A program still running after the shutdown is killed (as the test ends) rather than waited for.
    const std::string rest = host->ReadToEnd(30000);
    ASSERT_NE(rest.find("shutting down: the bar was shut down"), std::string::npos) << rest;
    EXPECT_EQ(host->Wait(), 0) << rest;
    EXPECT_GT(std::filesystem::file_size(Profile()), 0u);
}

// A restart with a program of the ignore list running: it has no button from the first show on, whenever
// the host lists the running programs.
TEST_F(NativeHost, AnIgnoredProgramRunningAtTheStartHasNoButton) {
    TestClient ignored(session_.DisplayName(), "Ignored clock");
    TestClient shown(session_.DisplayName(), "Shown program");
    ASSERT_TRUE(session_.WaitFor([&] { return session_.ClientList().size() == 2; }));
    StoreIgnoreList(std::string("Ignored clock", sizeof "Ignored clock"));
    const std::unique_ptr<ChildProcess> host = StartHost();

    const std::optional<Area> bar = ShowBarAt(Width() / 2, Height() - 1);
    ASSERT_TRUE(bar.has_value()) << "no bar along the bottom edge";
    const auto buttonDrawn = [&](int button) {
        return DrawnAt(Peer(), bar->x + kFirstButtonCentre + button * kButtonPitch, bar->y + bar->height / 2);
    };
    ASSERT_TRUE(session_.WaitFor([&] { return buttonDrawn(0); })) << "no button for the program shown";
    EXPECT_FALSE(buttonDrawn(1)) << "the ignored program has a button";
    StopHost(*host);
}

// Six hostile clients changing titles and skip-taskbar states, 6 000 changes a second: the bar
// still shows at the edge during the flood, and the host's memory grows by less than a bound however many
// changes arrive (each client's properties are read once per pass, nothing waits per change).
TEST_F(NativeHost, APropertyFloodNeitherGrowsMemoryNorKeepsTheBarAway) {
    constexpr long kChanges = 60000;
    constexpr long kMostGrowthKb = 8 * 1024;
    PropertyFlood flood(session_.DisplayName());
    ASSERT_TRUE(flood.Opened());
    // The address sanitizer, where the host is built with it, holds freed memory back for a while: it
    // would count as growth.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::unique_ptr<ChildProcess> host =
        StartHost({}, {"ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":quarantine_size_mb=0"});
    // A first show and hide: what the bar keeps from then on is no growth.
    ASSERT_TRUE(ShowBarAt(Width() / 2, Height() - 1).has_value()) << "the bar never showed";
    ASSERT_TRUE(session_.WaitFor([&] {
        MoveAwayFromTheEdge();
        return ShownPanels(Peer()).empty();
    })) << "the bar did not hide";
    const long before = ResidentKb(host->Id());

    flood.Start();
    EXPECT_TRUE(ShowBarAt(Width() / 2, Height() - 1).has_value()) << "the bar did not show during the flood";
    ASSERT_TRUE(session_.WaitFor([&] { return flood.Sent() >= kChanges; }, 60000));
    const long during = ResidentKb(host->Id());
    flood.Stop();
    // A host that fell behind would not end until it caught up: it is killed instead.
    ASSERT_LT(during - before, kMostGrowthKb)
        << "from " << before << " kB to " << during << " kB after " << flood.Sent() << " changes";
    StopHost(*host);
}

// Each location's edge or corner shows the bar there: 1-4 the whole top, bottom, left and right edges, 5-8
// horizontal bars from the top-left, top-right, bottom-right and bottom-left corners, 9-12 upright ones.
TEST_F(NativeHost, TheEdgeOfEachLocationShowsTheBarThere) {
    TestClient client(session_.DisplayName(), "A program");
    const int right = Width() - 1, top = 0, bottom = Height() - 1;
    struct Case {
        ULONG location;
        int x, y;         // where the pointer touches (X coordinates, y down)
        bool horizontal;  // the bar is wider than high
    };
    const std::vector<Case> cases{
        {1, Width() / 2, top, true}, {2, Width() / 2, bottom, true},
        {3, 0, Height() / 2, false}, {4, right, Height() / 2, false},
        {5, 0, top, true},           {6, right, top, true},
        {7, right, bottom, true},    {8, 0, bottom, true},
        {9, 0, top, false},          {10, right, top, false},
        {11, right, bottom, false},  {12, 0, bottom, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("location " + std::to_string(c.location));
        StoreLocation(c.location);
        const std::unique_ptr<ChildProcess> host = StartHost();
        const std::optional<Area> bar = ShowBarAt(c.x, c.y);
        ASSERT_TRUE(bar.has_value()) << "no bar at (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(bar->width > bar->height, c.horizontal);
        StopHost(*host);
    }
}

// Ctrl+Alt+">" pressed while a real client has the focus starts the cycle (the window of five icons shows);
// releasing Ctrl and Alt switches to the program the cycle chose.
TEST_F(NativeHost, TheHotKeysCycleToAnotherRealClient) {
    TestClient first(session_.DisplayName(), "First program");
    TestClient second(session_.DisplayName(), "Second program");
    TestClient third(session_.DisplayName(), "Third program");
    // The window manager focuses each client as it takes it on: the first is made active once all three
    // are listed, so that no late focus changes the active client during the cycle.
    ASSERT_TRUE(session_.WaitFor([&] { return session_.ClientList().size() == 3 && Active() != 0; }));
    session_.Activate(first.Id());
    ASSERT_TRUE(session_.WaitFor([&] { return Active() == first.Id(); }));
    const std::unique_ptr<ChildProcess> host = StartHost();
    ASSERT_TRUE(ShowBarAt(Width() / 2, Height() - 1).has_value()) << "the bar never showed";
    ASSERT_TRUE(session_.WaitFor([&] {
        MoveAwayFromTheEdge();
        return ShownPanels(Peer()).empty();
    })) << "the bar did not hide";

    const unsigned int ctrl = XKeysymToKeycode(Peer(), XK_Control_L),
                       alt = XKeysymToKeycode(Peer(), XK_Alt_L);
    PressKey(Peer(), ctrl, true);
    PressKey(Peer(), alt, true);
    PressKey(Peer(), kForwardKeycode, true);
    PressKey(Peer(), kForwardKeycode, false);
    EXPECT_TRUE(session_.WaitFor([&] { return !ShownPanels(Peer()).empty(); })) << "no cycle window";
    EXPECT_EQ(Active(), first.Id()) << "the cycle switched before the shift keys were released";
    PressKey(Peer(), alt, false);
    PressKey(Peer(), ctrl, false);

    EXPECT_TRUE(session_.WaitFor([&] { return Active() != first.Id() && Active() != 0; }))
        << "releasing the shift keys did not switch to another program (active " << Active() << ", before "
        << first.Id() << ", cycle window " << (ShownPanels(Peer()).empty() ? "hidden" : "shown") << ")";
    EXPECT_TRUE(Active() == second.Id() || Active() == third.Id());
    StopHost(*host);
}

// A delay set in the settings: the pointer resting on the edge shows the bar once the delay has passed (the
// X thread shows it as soon as the bar's timer does; no time is checked here).
TEST_F(NativeHost, WithADelayTheBarShowsWhileThePointerRestsOnTheEdge) {
    TestClient client(session_.DisplayName(), "A program");
    constexpr ULONG kDelayMs = 300;
    PrfSetUserProfilePath(Profile().c_str());
    ASSERT_TRUE(
        PrfWriteProfileData(HINI_USERPROFILE, "Dravlen_KVW", "delayTime", &kDelayMs, sizeof kDelayMs));
    PrfSetUserProfilePath(nullptr);
    const std::unique_ptr<ChildProcess> host = StartHost();
    // One touch, then rest: the host may not follow the display yet at the first ones.
    bool shown = false;
    for (int touch = 0; touch < 5 && !shown; ++touch) {
        TouchEdge(Width() / 2, Height() - 1);
        shown =
            session_.WaitFor([&] { return PanelAt(Peer(), Width() / 2, Height() - 1).has_value(); }, 3000);
    }
    EXPECT_TRUE(shown) << "the bar never showed with a delay set";
    StopHost(*host);
}

// Window managers, keyboard pointer tools and xdotool warp the pointer: the bar hides when a warp takes the
// pointer off it and shows when one puts it on the edge.
TEST_F(NativeHost, WarpsOffTheBarHideItAndWarpsOntoTheEdgeShowIt) {
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> host = StartHost();
    const std::optional<Area> bar = ShowBarAt(Width() / 2, Height() - 1);
    ASSERT_TRUE(bar.has_value()) << "the bar never showed";
    // Into the bar and off it again at each try: the bar ignores the pointer until it has answered its show.
    // Each try waits a while for the bar to follow before the next warps, which would undo what it waits for.
    constexpr int kFollowMs = 500;
    EXPECT_TRUE(session_.WaitFor([&] {
        WarpPointer(Peer(), bar->x + bar->width / 2, bar->y + bar->height / 2);
        WarpPointer(Peer(), Width() / 2, Height() / 2);
        return session_.WaitFor([&] { return ShownPanels(Peer()).empty(); }, kFollowMs);
    })) << "a warp off the bar left it shown";

    EXPECT_TRUE(session_.WaitFor([&] {
        WarpPointer(Peer(), Width() / 2, Height() / 2);
        WarpPointer(Peer(), Width() / 2, Height() - 1);
        return session_.WaitFor([&] { return PanelAt(Peer(), Width() / 2, Height() - 1).has_value(); },
                                kFollowMs);
    })) << "a warp onto the edge did not show the bar";
    StopHost(*host);
}

// The picture of native mode in the README: real X programs, the bar at the bottom edge and the flyover of
// the button under the pointer, written to the test's output folder.
TEST_F(NativeHost, TheBarShowsOverRealProgramsAsPictured) {
    struct Program {
        const char* path;
        std::vector<std::string> arguments;
    };
    // The terminal runs a plain shell, whose prompt says nothing of this machine.
    const std::vector<Program> wanted{{"/usr/bin/xterm", {"-geometry", "80x24+40+40", "-e", "/bin/sh"}},
                                      {"/usr/bin/xclock", {"-geometry", "180x180+620+60"}},
                                      {"/usr/bin/xeyes", {"-geometry", "200x150+860+80"}},
                                      {"/usr/bin/xlogo", {"-geometry", "150x150+1090+80"}}};
    std::vector<std::unique_ptr<ChildProcess>> programs;
    for (const Program& p : wanted)
        if (access(p.path, X_OK) == 0)
            programs.push_back(std::make_unique<ChildProcess>(
                p.path, p.arguments,
                std::vector<std::string>{"DISPLAY=" + session_.DisplayName(), "PS1=$ "}));
    if (programs.empty()) GTEST_SKIP() << "no real X programs installed (xterm, x11-apps)";
    ASSERT_TRUE(session_.WaitFor([&] { return session_.ClientList().size() == programs.size(); }));
    const std::unique_ptr<ChildProcess> host = StartHost();
    const std::optional<Area> bar = ShowBarAt(Width() / 2, Height() - 1);
    ASSERT_TRUE(bar.has_value()) << "the bar never showed";

    const int x = bar->x + kFirstButtonCentre + kButtonPitch, y = bar->y + bar->height / 2;
    EXPECT_TRUE(session_.WaitFor([&] {
        TouchEdge(x, Height() - 1);
        MovePointer(Peer(), x, y);
        return FlyoverTextShownIn(Peer(), *bar);
    })) << "no flyover over the bar's second button";
    EXPECT_TRUE(WriteScreenPng(Peer(), testsupport::PicturePath("native-desktop.png")));
    StopHost(*host);
}

// The X server going away ends the run in order: the bar closed, the settings written, exit code 0.
TEST_F(NativeHost, TheDisplayGoingAwayShutsDownInOrder) {
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> host = StartHost();
    ASSERT_TRUE(ShowBarAt(Width() / 2, Height() - 1).has_value()) << "the bar never showed";

    session_.KillServer();
    const std::string rest = host->ReadToEnd();
    EXPECT_EQ(host->Wait(), 0) << rest;
    EXPECT_NE(rest.find("shutting down: the X display went away"), std::string::npos) << rest;
    EXPECT_GT(std::filesystem::file_size(Profile()), 0u);
}

// The installation script run by the host on a real X desktop finds release 2.0 among the real programs
// (it runs once they are known) and closes it.
TEST_F(NativeHost, TheInstallationScriptClosesRelease20RunningOnTheDisplay) {
    // The same runtime folder as the host's: release 2.0's named semaphore is found there.
    ChildProcess release20(RELEASE20_PROGRAM, {"--native"},
                           run_.Environment({"DISPLAY=" + session_.DisplayName()}));
    ASSERT_EQ(release20.ReadLine(), "running");
    // Release 2.0 has been running a while, long enough for the window manager to list it.
    ASSERT_TRUE(session_.WaitFor([&] { return session_.ManagesClientOfClass("Dravlen_KVW"); }));
    const std::unique_ptr<ChildProcess> host = StartHost({"--rexx=" INSTALL_SCRIPT});

    std::string line;
    do line = host->ReadLine();
    while (!line.empty() && line.find("Dravlen 2.0 ") == std::string::npos);
    EXPECT_EQ(line, "Dravlen 2.0 is running; asking it to close.");
    EXPECT_EQ(host->ReadLine(), "Dravlen 2.0 has been closed.");
    EXPECT_EQ(release20.Wait(), 0) << "release 2.0 ended through its window";
    StopHost(*host);
}

}  // namespace
