// dravlen-desktop --native on a high-DPI screen (Xft.dpi 192 in the root's resource database, set before
// the host starts): the bar is drawn at device scale 2, its 40-pixel buttons 80 pixels high on the screen
// and a client's 64 x 64 icon shown pixel for pixel, a one-pixel line of it one pixel wide; DRAVLEN_SCALE=1
// keeps the bar at its logical size.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BarOnScreen.h"
#include "ChildProcess.h"
#include "HostRun.h"
#include "TestClient.h"
#include "WindowManagerSession.h"

namespace {

constexpr unsigned long kBlue = 0x0000FF;
constexpr unsigned long kRed = 0xFF0000;
constexpr int kIconSide = 64;
constexpr int kLineColumn = 31;  // the icon's red line, one pixel wide

// A 64 x 64 icon, blue with one red column, and a 16 x 16 blue one for the mini icon.
std::vector<unsigned long> LinedIcon() {
    std::vector<unsigned long> items{kIconSide, kIconSide};
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) items.push_back(0xFF000000 | (x == kLineColumn ? kRed : kBlue));
    items.insert(items.end(), {16, 16});
    items.insert(items.end(), 16 * 16, 0xFF000000 | kBlue);
    return items;
}

int IgnoreVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

// The pixels of a row of the screen, from x for `width`.
std::vector<unsigned long> RowOfScreen(Display* peer, int x, int y, int width) {
    std::vector<unsigned long> row;
    XImage* image =
        XGetImage(peer, DefaultRootWindow(peer), x, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (image == nullptr) return row;
    for (int i = 0; i < width; ++i) row.push_back(XGetPixel(image, i, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return row;
}

// How many rows of the column x, from the bar's bottom up, are drawn: a button's height (the bar's empty
// part is black).
int DrawnHeightAt(Display* peer, const ScreenArea& bar, int x) {
    int rows = 0;
    while (rows < bar.height && DrawnAt(peer, x, bar.y + bar.height - 1 - rows)) ++rows;
    return rows;
}

// What a row through the icon shows: how many pixels are blue, and the pixels between its first and last
// blue ones that are not blue (the line as drawn).
struct IconRow {
    int blue = 0;
    std::vector<unsigned long> line;
};

std::optional<IconRow> IconRowIn(Display* peer, const ScreenArea& bar) {
    for (int y = bar.y; y < bar.y + bar.height; ++y) {
        const std::vector<unsigned long> row = RowOfScreen(peer, bar.x, y, bar.width);
        const auto first = std::find(row.begin(), row.end(), kBlue);
        if (first == row.end()) continue;
        const auto last = std::find(row.rbegin(), row.rend(), kBlue).base();
        IconRow found;
        for (auto pixel = first; pixel != last; ++pixel)
            if (*pixel == kBlue)
                ++found.blue;
            else
                found.line.push_back(*pixel);
        if (found.blue >= kIconSide / 2) return found;
    }
    return std::nullopt;
}

class NativeScale : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        XSetErrorHandler(IgnoreVanishedWindows);
        SetScreenDotsPerInch(192);
    }

    Display* Peer() const { return session_.Peer(); }
    int Width() const { return DisplayWidth(Peer(), DefaultScreen(Peer())); }
    int Height() const { return DisplayHeight(Peer(), DefaultScreen(Peer())); }

    // As `xrdb -merge` leaves it: the resource database is the root's RESOURCE_MANAGER property.
    void SetScreenDotsPerInch(int dpi) const {
        const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
        XChangeProperty(Peer(), DefaultRootWindow(Peer()), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources.data()),
                        static_cast<int>(resources.size()));
        XSync(Peer(), False);
    }

    std::unique_ptr<ChildProcess> StartHost(std::vector<std::string> environment = {}) {
        environment.push_back("DISPLAY=" + session_.DisplayName());
        auto host = std::make_unique<ChildProcess>(
            DESKTOP_PROGRAM,
            std::vector<std::string>{"--native", "--profile=" + (run_.Folder() / "p.db").string()},
            run_.Environment(environment));
        EXPECT_TRUE(host->ReadLineWith("the task bar of this X display"))
            << "the host did not start its native desktop";
        return host;
    }

    void StopHost(ChildProcess& host) {
        host.Terminate();
        const std::string rest = host.ReadToEnd();
        EXPECT_EQ(host.Wait(), 0) << rest;
    }

    // The bottom edge touched until the bar covers it and its first button is drawn.
    std::optional<ScreenArea> ShowBarWithButton(int scale) {
        std::optional<ScreenArea> bar;
        const int x = Width() / 2, y = Height() - 1;
        session_.WaitFor([&] {
            MovePointer(Peer(), x, y - 1);
            MovePointer(Peer(), x, y);
            bar = PanelAt(Peer(), x, y);
            return bar && DrawnAt(Peer(), bar->x + kFirstButtonCentre * scale, y - 2);
        });
        return bar;
    }

    WindowManagerSession session_;
    HostRun run_{std::string("scale-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(NativeScale, At192DpiTheButtonsAreTwiceAsHighAndTheIconIsSharp) {
    TestClient client(session_.DisplayName(), "Lined icon");
    client.SetIcon(LinedIcon());
    const std::unique_ptr<ChildProcess> host = StartHost();

    const std::optional<ScreenArea> bar = ShowBarWithButton(2);
    ASSERT_TRUE(bar.has_value()) << "no bar along the bottom edge";
    EXPECT_EQ(bar->y + bar->height, Height());
    EXPECT_EQ(DrawnHeightAt(Peer(), *bar, bar->x + 2 * kFirstButtonCentre), 2 * kButtonPitch);

    std::optional<IconRow> icon;
    ASSERT_TRUE(session_.WaitFor([&] { return (icon = IconRowIn(Peer(), *bar)).has_value(); }))
        << "no row of the bar shows the client's icon";
    EXPECT_EQ(icon->blue, kIconSide - 1) << "the icon is not drawn pixel for pixel";
    EXPECT_EQ(icon->line, std::vector<unsigned long>{kRed}) << "the one-pixel line is blurred or doubled";
    StopHost(*host);
}

TEST_F(NativeScale, ScaleOneFromTheEnvironmentKeepsFortyPixelButtonsAt192Dpi) {
    TestClient client(session_.DisplayName(), "A program");
    const std::unique_ptr<ChildProcess> host = StartHost({"DRAVLEN_SCALE=1"});

    const std::optional<ScreenArea> bar = ShowBarWithButton(1);
    ASSERT_TRUE(bar.has_value()) << "no bar along the bottom edge";
    EXPECT_EQ(DrawnHeightAt(Peer(), *bar, bar->x + kFirstButtonCentre), kButtonPitch);
    StopHost(*host);
}

}  // namespace
