// dravlen on a headless sway of the test's own: the backend it chooses, the bar shown at the edge by the
// pointer and hidden when it leaves, and its buttons for the compositor's toplevels.
#include <cairo.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "PollUntil.h"
#include "SwaySession.h"

namespace {

constexpr int kExitCannotStart = 1;
constexpr int kBarHeight = 40;
constexpr long kIconPixels = 32 * 32;
// The square in the middle of the screen where the cycle window shows.
constexpr int kMiddleSide = 24;
constexpr int kWaitMs = 10000;
constexpr auto kPollSlice = std::chrono::milliseconds(20);
// How long a click is given to move the focus (the active toplevel's button may leave it where it is).
constexpr auto kSettle = std::chrono::milliseconds(2000);
// The bar's default layout at the bottom edge: a 52-pixel arrow button at each end, then 40-pixel task
// buttons.
constexpr int kButtonWidth = 40;
constexpr int kFirstButtonX = 52 + 20;
constexpr int kSecondButtonX = 52 + 40 + 20;
constexpr int kButtonSide = 40;
// The output `swaymsg create_output` adds: 1920 x 1080, right of the first; the layout then spans both.
constexpr int kSecondLeft = SwaySession::kWidth;
constexpr int kSecondWidth = 1920, kSecondHeight = 1080;
constexpr int kLayoutWidth = kSecondLeft + kSecondWidth, kLayoutHeight = kSecondHeight;
constexpr char kFlowerAppId[] = "org.freedesktop.weston.flower";
// The part of the screen above the bar's left end where a task button's flyover and menu show, and how
// many of its pixels each changes at least.
constexpr int kAboveWidth = 400;
constexpr int kAboveHeight = 360;
constexpr std::size_t kFlyoverPixels = 300;
constexpr std::size_t kMenuPixels = 5000;
// How long the bar's log lines are given to reach the test after what they log shows on the screen.
constexpr auto kLogSettle = std::chrono::milliseconds(300);

std::vector<std::string> With(std::vector<std::string> environment, const std::string& more) {
    environment.push_back(more);
    return environment;
}

// A process's lines read all along on a thread of their own (a full pipe would stop the process), counting
// those that held all of some texts.
class LineWatch {
  public:
    LineWatch(ChildProcess& process, std::vector<std::string> texts)
        : reader_([this, &process, texts = std::move(texts)](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  const std::string line = process.ReadLine(static_cast<int>(kPollSlice.count()));
                  if (std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
                          return line.find(text) != std::string::npos;
                      }))
                      ++count_;
              }
          }) {}
    bool Seen() const { return count_.load() > 0; }
    int Count() const { return count_.load(); }

  private:
    std::atomic<int> count_{0};
    std::jthread reader_;
};

class WaylandBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!sway_.Started()) GTEST_SKIP() << "no headless sway: " << sway_.Why();
        if (access(GRIM_PROGRAM, X_OK) != 0 || access(WESTON_FLOWER_PROGRAM, X_OK) != 0)
            GTEST_SKIP() << "grim and weston's demo clients are not installed";
        folder_ = std::filesystem::temp_directory_path() /
                  ("dravlen-wayland-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::vector<std::string> BarEnvironment() const {
        return With(With(sway_.ClientEnvironment(), "DRAVLEN_MODULE_PATH=" MODULE_FOLDER),
                    "XDG_CONFIG_HOME=" + (folder_ / "config").string());
    }

    std::vector<std::string> BarArguments() const {
        return {"--wayland", "--profile=" + (folder_ / "profile.db").string()};
    }

    std::unique_ptr<ChildProcess> StartBar(const std::vector<std::string>& moreEnvironment = {},
                                           const std::vector<std::string>& moreArguments = {}) {
        std::vector<std::string> environment = BarEnvironment();
        environment.insert(environment.end(), moreEnvironment.begin(), moreEnvironment.end());
        std::vector<std::string> arguments = BarArguments();
        arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
        auto bar = std::make_unique<ChildProcess>(BAR_PROGRAM, arguments, environment);
        // The bar opens once the compositor's toplevels are listed: a command sent before would find none.
        EXPECT_TRUE(bar->ReadLineWith("opened the Dravlen object")) << "the bar did not start";
        return bar;
    }

    std::unique_ptr<ChildProcess> StartClient(const std::string& program) {
        return std::make_unique<ChildProcess>(program, std::vector<std::string>{}, sway_.ClientEnvironment());
    }

    // The toplevels sway's tree holds.
    int Toplevels() const {
        const std::string tree = sway_.Message({"-t", "get_tree"});
        int count = 0;
        for (std::size_t at = tree.find("\"app_id\": \""); at != std::string::npos;
             at = tree.find("\"app_id\": \"", at + 1))
            ++count;
        return count;
    }

    // The ids of the containers that hold toplevels (a leaf's id is the last before its app id).
    std::vector<std::string> ToplevelIds() const {
        const std::string tree = sway_.Message({"-t", "get_tree"});
        std::vector<std::string> ids;
        for (std::size_t at = tree.find("\"app_id\": \""); at != std::string::npos;
             at = tree.find("\"app_id\": \"", at + 1)) {
            const std::size_t id = tree.rfind("\"id\": ", at);
            if (id == std::string::npos) continue;
            const std::size_t start = id + std::string_view("\"id\": ").size();
            ids.push_back(tree.substr(start, tree.find_first_of(",\n}", start) - start));
        }
        return ids;
    }

    // The id of the container that has the seat's focus, as sway's seats report it.
    std::string FocusedContainer() const {
        const std::string seats = sway_.Message({"-t", "get_seats"});
        const std::size_t at = seats.find("\"focus\": ");
        if (at == std::string::npos) return {};
        const std::size_t start = at + std::string_view("\"focus\": ").size();
        return seats.substr(start, seats.find_first_of(",\n}", start) - start);
    }

    // The screen's pixels in the band where a bar at the bottom edge shows, 0xRRGGBB each.
    std::vector<std::uint32_t> BottomBand() {
        return Pixels(0, SwaySession::kHeight - kBarHeight, SwaySession::kWidth, kBarHeight);
    }

    // The screen's pixels in a rectangle of the layout (rows from the top).
    std::vector<std::uint32_t> Pixels(int x, int y, int width, int height) {
        const std::string file = (folder_ / "band.ppm").string();
        const std::string geometry = std::to_string(x) + "," + std::to_string(y) + " " +
                                     std::to_string(width) + "x" + std::to_string(height);
        ChildProcess grim(GRIM_PROGRAM, {"-t", "ppm", "-g", geometry, file}, sway_.ClientEnvironment());
        if (grim.Wait() != 0) return {};
        std::ifstream in(file, std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (std::uint32_t& pixel : pixels) {
            unsigned char rgb[3] = {};
            in.read(reinterpret_cast<char*>(rgb), 3);
            pixel = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
        }
        return in ? pixels : std::vector<std::uint32_t>{};
    }

    // Adds the second output and waits until sway lists it; the focus stays on the first one (where a
    // surface made without an output would go).
    void AddSecondOutput() {
        sway_.Message({"create_output"});
        ASSERT_TRUE(PollUntil([&] {
            return sway_.Message({"-t", "get_outputs"}).find("\"HEADLESS-2\"") != std::string::npos;
        }));
        sway_.Message({"focus", "output", "HEADLESS-1"});
    }

    // Ends the bar as --quit does.
    void Quit(ChildProcess& bar) {
        ChildProcess quit(BAR_PROGRAM, {"--quit"}, BarEnvironment());
        EXPECT_EQ(quit.Wait(), 0) << quit.ReadToEnd();
        EXPECT_EQ(bar.WaitFor(kWaitMs), 0);
    }

    // The band at the bottom of the second output where the bar shows.
    std::vector<std::uint32_t> SecondBottomBand() {
        return Pixels(kSecondLeft, kSecondHeight - kBarHeight, kSecondWidth, kBarHeight);
    }

    // Shows the bar at the bottom edge of the second output (the pointer away first, so that it hides);
    // false when it does not show there.
    bool ShowOnTheSecondOutput() {
        sway_.MovePointer(kSecondLeft + kSecondWidth / 2, kSecondHeight / 2, kLayoutWidth, kLayoutHeight);
        const std::vector<std::uint32_t> hidden = SecondBottomBand();
        if (hidden.empty()) return false;
        return PollUntil([&] {
            sway_.MovePointer(kSecondLeft + kSecondWidth / 2, kSecondHeight - 1, kLayoutWidth, kLayoutHeight);
            return MostlyDiffer(SecondBottomBand(), hidden);
        });
    }

    // Whether the shown bar on the second output has a button in its first place: that square differs
    // from one further along, where no button is.
    bool SecondOutputHasAButton() {
        const int top = kSecondHeight - kBarHeight;
        const auto first =
            Pixels(kSecondLeft + kFirstButtonX - kButtonSide / 2, top, kButtonSide, kBarHeight);
        const auto empty = Pixels(kSecondLeft + kFirstButtonX - kButtonSide / 2 + 5 * kButtonSide, top,
                                  kButtonSide, kBarHeight);
        return !first.empty() && first != empty;
    }

    // Whether most of the band differs from `hidden`, the band while the bar was hidden.
    bool BarShows(const std::vector<std::uint32_t>& hidden) { return MostlyDiffer(BottomBand(), hidden); }

    // The part of the screen above the bar's left end.
    std::vector<std::uint32_t> AboveTheBar() {
        return Pixels(0, SwaySession::kHeight - kBarHeight - kAboveHeight, kAboveWidth, kAboveHeight);
    }

    // The band while the bar is hidden, the pointer in the middle of the screen.
    std::vector<std::uint32_t> HiddenBand() {
        sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
        return BottomBand();
    }

    // Shows the bar from the bottom edge once it has hidden; `hidden` is the band without it.
    void ShowBar(const std::vector<std::uint32_t>& hidden) {
        sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
        ASSERT_TRUE(PollUntil([&] { return !BarShows(hidden); })) << "the bar did not hide";
        sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight - 1);
        ASSERT_TRUE(PollUntil([&] { return BarShows(hidden); })) << "the bar did not show at the edge";
    }

    static std::size_t Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        if (a.size() != b.size()) return a.size() + b.size();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
        return differing;
    }

    static bool MostlyDiffer(const std::vector<std::uint32_t>& band,
                             const std::vector<std::uint32_t>& hidden) {
        if (band.size() != hidden.size() || band.empty()) return false;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < band.size(); ++i) differing += band[i] != hidden[i];
        return differing * 2 > band.size();
    }

    SwaySession sway_;
    std::filesystem::path folder_;
};

TEST_F(WaylandBarTest, ShowsFromTheBottomEdgeAndHidesWhenThePointerLeaves) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] {
        return sway_.Message({"-t", "get_tree"}).find("\"Flower\"") != std::string::npos;
    }));
    const auto bar = StartBar();
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
    const std::vector<std::uint32_t> hidden = BottomBand();
    ASSERT_FALSE(hidden.empty());

    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight - 1);
    EXPECT_TRUE(PollUntil([&] { return BarShows(hidden); })) << "the bar did not show at the edge";
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
    EXPECT_TRUE(PollUntil([&] { return !BarShows(hidden); })) << "the bar did not hide when the pointer left";
}

// The shown bar, as the screen's pixels have it, holds a button for each toplevel, each showing the icon
// that the toplevel's desktop entry names in the icon theme.
TEST_F(WaylandBarTest, AButtonShowsTheIconOfItsDesktopEntry) {
    const std::filesystem::path data = folder_ / "data";
    std::filesystem::create_directories(data / "applications");
    std::ofstream(data / "applications" / "org.freedesktop.weston.flower.desktop")
        << "[Desktop Entry]\nName=Flower\nIcon=dravlen-test-red\n";
    const std::filesystem::path icon = data / "icons/hicolor/32x32/apps/dravlen-test-red.png";
    std::filesystem::create_directories(icon.parent_path());
    cairo_surface_t* red = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(red);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(red, icon.c_str());
    cairo_surface_destroy(red);

    const auto first = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto second = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 2; }));
    const auto bar = StartBar({"XDG_DATA_HOME=" + data.string()});
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
    const std::vector<std::uint32_t> hidden = BottomBand();
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight - 1);
    ASSERT_TRUE(PollUntil([&] { return BarShows(hidden); }));
    const std::vector<std::uint32_t> band = BottomBand();
    for (const int middle : {kFirstButtonX, kSecondButtonX}) {
        long redPixels = 0;
        for (int row = 0; row < kBarHeight; ++row)
            for (int x = middle - kButtonWidth / 2; x < middle + kButtonWidth / 2; ++x)
                redPixels += band[static_cast<std::size_t>(row * SwaySession::kWidth + x)] == 0xff0000u;
        EXPECT_GE(redPixels, kIconPixels / 2)
            << "the button at " << middle << " does not show the desktop entry's icon";
    }
}

// At output scale 2 the bar's buffers hold twice its pixels each way: the desktop entry's 64 x 64 icon
// (from the icon theme's 64 x 64 folder) shows pixel for pixel, its one-pixel red line one pixel wide.
TEST_F(WaylandBarTest, AtOutputScaleTwoTheIconShowsPixelForPixel) {
    constexpr std::uint32_t kBlue = 0x0000ff, kRed = 0xff0000;
    constexpr int kSide = 64, kLineColumn = 31;
    const std::filesystem::path data = folder_ / "data";
    std::filesystem::create_directories(data / "applications");
    std::ofstream(data / "applications" / "org.freedesktop.weston.flower.desktop")
        << "[Desktop Entry]\nName=Flower\nIcon=dravlen-test-lined\n";
    const std::filesystem::path icon = data / "icons/hicolor/64x64/apps/dravlen-test-lined.png";
    std::filesystem::create_directories(icon.parent_path());
    cairo_surface_t* lined = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(lined);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, kLineColumn, 0, 1, kSide);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(lined, icon.c_str());
    cairo_surface_destroy(lined);

    sway_.Message({"output", "HEADLESS-1", "scale", "2"});
    constexpr int kWidth = SwaySession::kWidth / 2, kHeight = SwaySession::kHeight / 2;
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({"XDG_DATA_HOME=" + data.string()});
    sway_.MovePointer(kWidth / 2, kHeight - 1, kWidth, kHeight);

    const auto band = [&] { return Pixels(0, kHeight - kBarHeight, kWidth, kBarHeight); };
    std::vector<std::uint32_t> row;
    ASSERT_TRUE(PollUntil([&] {
        const std::vector<std::uint32_t> pixels = band();
        if (pixels.size() != std::size_t{4} * kWidth * kBarHeight) return false;
        for (int y = 0; y < 2 * kBarHeight && row.empty(); ++y) {
            const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(y) * 2 * kWidth;
            if (std::count(start, start + 2 * kWidth, kBlue) >= kSide / 2)
                row.assign(start, start + 2 * kWidth);
        }
        return !row.empty();
    })) << "no row of the bar, in the output's pixels, shows the icon";
    const auto first = std::find(row.begin(), row.end(), kBlue);
    const auto last = std::find(row.rbegin(), row.rend(), kBlue).base();
    EXPECT_EQ(std::count(first, last, kBlue), kSide - 1) << "the icon is not drawn pixel for pixel";
    std::vector<std::uint32_t> line;
    std::copy_if(first, last, std::back_inserter(line), [&](std::uint32_t pixel) { return pixel != kBlue; });
    EXPECT_EQ(line, std::vector<std::uint32_t>{kRed}) << "the one-pixel line is blurred or doubled";
}

// The compositor's binding of the hot key runs `dravlen --cycle-forward`: the cycle window opens in the
// middle of the screen.
TEST_F(WaylandBarTest, CycleForwardOpensTheCycleWindow) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar();
    const auto middle = [&] {
        return Pixels(SwaySession::kWidth / 2 - kMiddleSide / 2, SwaySession::kHeight / 2 - kMiddleSide / 2,
                      kMiddleSide, kMiddleSide);
    };
    const std::vector<std::uint32_t> before = middle();
    ChildProcess cycle(BAR_PROGRAM, {"--cycle-forward"}, BarEnvironment());
    EXPECT_EQ(cycle.Wait(), 0) << cycle.ReadToEnd();
    EXPECT_TRUE(PollUntil([&] { return MostlyDiffer(middle(), before); })) << "no cycle window in the middle";
}

// Ctrl+Alt held on the keyboard, the compositor's binding runs `--cycle-forward`; releasing the keys
// (which reach the bar, as it holds the keyboard meanwhile) switches to the program the cycle window
// shows: the toplevel that was not active.
TEST_F(WaylandBarTest, ReleasingTheShiftKeysSwitchesToTheCycledProgram) {
    const auto first = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto second = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 2; }));
    const auto bar = StartBar();
    const std::string before = FocusedContainer();
    sway_.Key(KEY_LEFTCTRL, true);
    sway_.Key(KEY_LEFTALT, true);
    ChildProcess cycle(BAR_PROGRAM, {"--cycle-forward"}, BarEnvironment());
    EXPECT_EQ(cycle.Wait(), 0) << cycle.ReadToEnd();
    sway_.Key(KEY_LEFTALT, false);
    sway_.Key(KEY_LEFTCTRL, false);
    const std::vector<std::string> toplevels = ToplevelIds();
    ASSERT_EQ(toplevels.size(), 2u);
    ASSERT_TRUE(before == toplevels[0] || before == toplevels[1]) << before;
    const std::string other = toplevels[0] == before ? toplevels[1] : toplevels[0];
    EXPECT_TRUE(PollUntil([&] { return FocusedContainer() == other; }))
        << "releasing the shift keys did not switch to the other program";
}

// The output's mode changes under the running bar: the bar shows at the new bottom edge.
TEST_F(WaylandBarTest, TheBarFollowsTheOutputsNewSize) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar();
    sway_.Message({"output", "HEADLESS-1", "resolution", "800x600"});
    constexpr int kWidth = 800, kHeight = 600;
    sway_.MovePointer(kWidth / 2, kHeight / 2, kWidth, kHeight);
    const auto band = [&] { return Pixels(0, kHeight - kBarHeight, kWidth, kBarHeight); };
    const std::vector<std::uint32_t> hidden = band();
    ASSERT_FALSE(hidden.empty());
    // The bar may hear of the new size after the pointer came: it comes to the edge again at each look.
    EXPECT_TRUE(PollUntil([&] {
        sway_.MovePointer(kWidth / 2, kHeight - 2, kWidth, kHeight);
        sway_.MovePointer(kWidth / 2, kHeight - 1, kWidth, kHeight);
        return MostlyDiffer(band(), hidden);
    })) << "no bar at the new bottom edge";
}

TEST_F(WaylandBarTest, ListMonitorsPrintsTheOutputsInTheCompositorsOrder) {
    AddSecondOutput();
    ChildProcess list(BAR_PROGRAM, {"--wayland", "--list-monitors"}, BarEnvironment());
    EXPECT_EQ(list.ReadToEnd(), "0 HEADLESS-1 1024x768+0+0 primary\n1 HEADLESS-2 1920x1080+1024+0\n");
    EXPECT_EQ(list.Wait(), 0);
}

// --monitor by name and by number puts the bar on the second output; a bar started later without it
// goes there again (the choice is kept in the profile).
TEST_F(WaylandBarTest, TheBarShowsOnTheChosenOutputAndTheChoiceIsKept) {
    AddSecondOutput();
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--monitor=HEADLESS-2"}, {"--monitor=1"}, {}}) {
        SCOPED_TRACE(arguments.empty() ? "the kept choice" : arguments.front());
        const auto bar = StartBar({}, arguments);
        EXPECT_TRUE(ShowOnTheSecondOutput()) << "the bar did not show at the second output's edge";
        Quit(*bar);
    }
}

// The output asked for is not there at the start: the bar is on the first one, and goes to its own when
// it comes.
TEST_F(WaylandBarTest, TheBarGoesToItsOutputWhenItComes) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({}, {"--monitor=HEADLESS-2"});
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
    const std::vector<std::uint32_t> hidden = BottomBand();
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight - 1);
    EXPECT_TRUE(PollUntil([&] { return BarShows(hidden); })) << "the bar is not on the first output";

    AddSecondOutput();
    EXPECT_TRUE(bar->ReadLineWith("the bar's monitor is now HEADLESS-2")) << "the bar did not hear of it";
    EXPECT_TRUE(ShowOnTheSecondOutput()) << "the bar did not move to the output that came";
}

// With --tasks=monitor a toplevel has a button only while it is on the bar's output.
TEST_F(WaylandBarTest, WithTheMonitorsTasksOnlyToplevelsOnTheBarsOutputHaveButtons) {
    AddSecondOutput();
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({}, {"--monitor=HEADLESS-2", "--tasks=monitor"});
    ASSERT_TRUE(ShowOnTheSecondOutput());
    EXPECT_FALSE(SecondOutputHasAButton()) << "a button for the toplevel on the other output";

    sway_.Message({std::string("[app_id=\"") + kFlowerAppId + "\"]", "move", "container", "to", "output",
                   "HEADLESS-2"});
    EXPECT_TRUE(PollUntil([&] { return SecondOutputHasAButton(); }))
        << "no button for the toplevel that came to the bar's output";
}

// The settings notebook is a toplevel of the compositor's, with the bar's app id and the notebook's title.
TEST_F(WaylandBarTest, TheSettingsNotebookIsAToplevelOfItsOwn) {
    const auto bar = StartBar();
    ChildProcess settings(BAR_PROGRAM, {"--settings"}, BarEnvironment());
    EXPECT_EQ(settings.Wait(), 0) << settings.ReadToEnd();
    EXPECT_TRUE(PollUntil([&] {
        const std::string tree = sway_.Message({"-t", "get_tree"});
        return tree.find("\"app_id\": \"dravlen\"") != std::string::npos &&
               tree.find("\"name\": \"Dravlen") != std::string::npos;
    })) << sway_.Message({"-t", "get_tree"});
}

// The notebook's toplevel asks for the compositor's decorations, and sway grants them (its configure
// names the server-side mode, 2), as libwayland's log (WAYLAND_DEBUG) shows.
TEST_F(WaylandBarTest, TheSettingsNotebookHasTheCompositorsDecorations) {
    const auto bar = StartBar({"WAYLAND_DEBUG=client"});
    const LineWatch granted(*bar, {"zxdg_toplevel_decoration_v1@", ".configure(2)"});
    ChildProcess settings(BAR_PROGRAM, {"--settings"}, BarEnvironment());
    EXPECT_EQ(settings.Wait(), 0) << settings.ReadToEnd();
    EXPECT_TRUE(PollUntil([&] { return granted.Seen(); })) << "no server-side decorations granted";
}

TEST_F(WaylandBarTest, ASecondBarIsRefusedAndQuitEndsTheFirst) {
    const auto bar = StartBar();
    ChildProcess second(BAR_PROGRAM, BarArguments(), BarEnvironment());
    const std::string output = second.ReadToEnd();
    EXPECT_EQ(second.Wait(), kExitCannotStart) << output;
    EXPECT_NE(output.find("a bar already runs on this Wayland compositor"), std::string::npos) << output;

    ChildProcess quit(BAR_PROGRAM, {"--quit"}, BarEnvironment());
    EXPECT_EQ(quit.Wait(), 0) << quit.ReadToEnd();
    const std::string rest = bar->ReadToEnd(kWaitMs);
    EXPECT_EQ(bar->WaitFor(kWaitMs), 0) << "the bar did not end on --quit: " << rest;
}

TEST_F(WaylandBarTest, ClickOnAButtonActivatesItsToplevel) {
    const auto first = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto second = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 2; }));
    const auto bar = StartBar();
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
    const std::vector<std::uint32_t> hidden = BottomBand();
    ASSERT_FALSE(hidden.empty());

    std::vector<std::string> focused;
    for (const int x : {kFirstButtonX, kSecondButtonX}) {
        SCOPED_TRACE("the button at " + std::to_string(x));
        sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
        ASSERT_TRUE(PollUntil([&] { return !BarShows(hidden); }));
        sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight - 1);
        ASSERT_TRUE(PollUntil([&] { return BarShows(hidden); }));
        const std::string before = FocusedContainer();
        sway_.MovePointer(x, SwaySession::kHeight - kBarHeight / 2);
        sway_.Click(BTN_LEFT);
        PollUntil([&] { return FocusedContainer() != before; }, kSettle);
        focused.push_back(FocusedContainer());
    }
    EXPECT_NE(focused[0], focused[1]) << "clicking the two buttons did not activate two toplevels";
}

// A hidden flyover lies at the bottom left corner, on the screen's edge, but only the hidden bar takes the
// pointer there: a hide and a show of the bar with three task buttons (three flyovers, made hidden at each
// show) make no layer surfaces for the flyovers (libwayland's log counts the requests), at most the bar's
// own two (its surface and its strip).
TEST_F(WaylandBarTest, HiddenFlyoversMakeNoLayerSurfaces) {
    std::vector<std::unique_ptr<ChildProcess>> flowers;
    for (int i = 0; i < 3; ++i) flowers.push_back(StartClient(WESTON_FLOWER_PROGRAM));
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 3; }));
    const auto bar = StartBar({"WAYLAND_DEBUG=client"});
    const LineWatch made(*bar, {"zwlr_layer_shell_v1@", ".get_layer_surface("});
    const std::vector<std::uint32_t> hidden = HiddenBand();
    ShowBar(hidden);
    std::this_thread::sleep_for(kLogSettle);
    const int madeAtFirst = made.Count();
    ShowBar(hidden);
    std::this_thread::sleep_for(kLogSettle);
    EXPECT_LE(made.Count() - madeAtFirst, 2) << "the hidden flyovers made layer surfaces";
}

// A program that starts while the bar shows gets its button on the shown bar: what its buttons draw reaches
// the bar's surface.
TEST_F(WaylandBarTest, AProgramStartedWhileTheBarShowsGetsItsButtonDrawn) {
    const auto first = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar();
    ShowBar(HiddenBand());
    std::this_thread::sleep_for(kLogSettle);
    const std::vector<std::uint32_t> before = BottomBand();
    const auto second = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 2; }));
    EXPECT_TRUE(PollUntil([&] {
        return Differing(BottomBand(), before) > static_cast<std::size_t>(kButtonSide * kButtonSide / 4);
    })) << "the shown bar did not draw the new program's button";
}

// The hidden bar keeps its layer surface, clear, taking the pointer only on its edge row: showing it again
// is a commit of its picture, with no new surface (libwayland's log counts the requests). A new surface as
// wide as the output is the bar's or an edge strip's; a flyover may show for a moment as the bar hides
// under a pointer the compositor has not moved yet.
TEST_F(WaylandBarTest, TheBarKeepsItsLayerSurfaceBetweenShows) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({"WAYLAND_DEBUG=client"});
    const LineWatch made(
        *bar, {"zwlr_layer_surface_v1@", ".set_size(" + std::to_string(SwaySession::kWidth) + ","});
    const std::vector<std::uint32_t> hidden = HiddenBand();
    ShowBar(hidden);
    std::this_thread::sleep_for(kLogSettle);
    const int madeAtFirst = made.Count();
    for (int cycle = 0; cycle < 2; ++cycle) ShowBar(hidden);
    std::this_thread::sleep_for(kLogSettle);
    EXPECT_EQ(made.Count(), madeAtFirst) << "a show or a hide made a new layer surface";
}

// The idle bar, hidden, sends the compositor nothing: its indicator's once-a-second raise changes nothing
// on the screen (libwayland's log counts the requests).
TEST_F(WaylandBarTest, TheIdleHiddenBarSendsNoRequests) {
    constexpr auto kIdle = std::chrono::seconds(3);
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({"WAYLAND_DEBUG=client"});
    const LineWatch requests(*bar, {" -> "});
    const std::vector<std::uint32_t> hidden = HiddenBand();
    ShowBar(hidden);
    sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight / 2);
    ASSERT_TRUE(PollUntil([&] { return !BarShows(hidden); })) << "the bar did not hide";
    std::this_thread::sleep_for(kLogSettle);
    const int before = requests.Count();
    std::this_thread::sleep_for(kIdle);
    EXPECT_EQ(requests.Count(), before) << "the idle bar sent requests";
}

// Resting on a task button shows its flyover above the bar, a popup of the bar's layer surface (as
// libwayland's log shows) that takes no pointer: the bar stays shown while the pointer stays on the button.
TEST_F(WaylandBarTest, AButtonsFlyoverShowsAboveTheBarWhichStaysShown) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({"WAYLAND_DEBUG=client"});
    const LineWatch popupOfALayerSurface(*bar, {"zwlr_layer_surface_v1@", ".get_popup("});
    const std::vector<std::uint32_t> hidden = HiddenBand();
    ShowBar(hidden);
    const std::vector<std::uint32_t> before = AboveTheBar();

    sway_.MovePointer(kFirstButtonX, SwaySession::kHeight - kBarHeight / 2);
    EXPECT_TRUE(PollUntil([&] { return Differing(AboveTheBar(), before) >= kFlyoverPixels; }))
        << "no flyover above the bar";
    EXPECT_TRUE(PollUntil([&] { return popupOfALayerSurface.Seen(); }))
        << "the flyover is no popup of the bar's layer surface";
    EXPECT_TRUE(BarShows(hidden)) << "the bar hid while the pointer was on its button";
}

// Button 2 on a task button opens its menu above the bar; Escape (the keyboard is the menu's while it
// shows), a click on the bar beside it, or a click on the bare desktop (the compositor dismisses the
// popup) closes it with nothing chosen; its Close item closes the program. (sway 1.7 ends a menu's grab
// on a click on the bare desktop, not on one on another program's window.)
TEST_F(WaylandBarTest, ATaskButtonsMenuClosesByEscapeOrAClickElsewhereAndItsCloseItemCloses) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    // Floating, the program leaves bare desktop around it.
    sway_.Message({"[app_id=\"org.freedesktop.weston.flower\"]", "floating", "enable"});
    const auto bar = StartBar();
    const std::vector<std::uint32_t> hidden = HiddenBand();
    struct Case {
        const char* name;
        std::function<void()> close;
        int toplevelsLeft;
    };
    const auto type = [&](unsigned key) {
        sway_.Key(key, true);
        sway_.Key(key, false);
    };
    const Case cases[] = {
        {"a click on the bare desktop",
         [&] {
             sway_.MovePointer(SwaySession::kWidth - 20, 20);
             sway_.Click(BTN_LEFT);
         },
         1},
        {"a click on the bar beside it",
         [&] {
             sway_.MovePointer(SwaySession::kWidth / 2, SwaySession::kHeight - kBarHeight / 2);
             sway_.Click(BTN_LEFT);
         },
         1},
        {"Escape", [&] { type(KEY_ESC); }, 1},
        {"Close, by its mnemonic", [&] { type(KEY_C); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowBar(hidden);
        const std::vector<std::uint32_t> before = AboveTheBar();
        sway_.MovePointer(kFirstButtonX, SwaySession::kHeight - kBarHeight / 2);
        sway_.Click(BTN_RIGHT);
        ASSERT_TRUE(PollUntil([&] { return Differing(AboveTheBar(), before) >= kMenuPixels; }))
            << "no menu above the bar";
        c.close();
        EXPECT_TRUE(PollUntil([&] { return Differing(AboveTheBar(), before) < kMenuPixels; }))
            << "the menu did not close";
        EXPECT_TRUE(PollUntil([&] { return Toplevels() == c.toplevelsLeft; }, kSettle))
            << Toplevels() << " toplevels left";
    }
}

// A double click on a task button asks the compositor to minimize the button's toplevel. sway 1.7 keeps
// no minimized windows and ignores the request, so what is checked is the request on the bar's connection,
// as libwayland's log (WAYLAND_DEBUG) shows it sent.
TEST_F(WaylandBarTest, ADoubleClickOnAButtonAsksToMinimizeItsToplevel) {
    const auto flower = StartClient(WESTON_FLOWER_PROGRAM);
    ASSERT_TRUE(PollUntil([&] { return Toplevels() == 1; }));
    const auto bar = StartBar({"WAYLAND_DEBUG=client"});
    const LineWatch asked(*bar, {".set_minimized()"});
    const std::vector<std::uint32_t> hidden = HiddenBand();
    ShowBar(hidden);
    sway_.MovePointer(kFirstButtonX, SwaySession::kHeight - kBarHeight / 2);
    sway_.Click(BTN_LEFT);
    sway_.Click(BTN_LEFT);
    EXPECT_TRUE(PollUntil([&] { return asked.Seen(); })) << "no minimize request reached the compositor";
}

// weston offers neither layer-shell nor foreign-toplevel management: the bar says so and does not start.
TEST(WaylandBar, ACompositorWithoutLayerShellIsRefused) {
    if (std::string_view(WESTON_PROGRAM).empty() || access(WESTON_PROGRAM, X_OK) != 0)
        GTEST_SKIP() << "weston is not installed";
    char folder[] = "/tmp/dravlen-weston-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::vector<std::string> environment{std::string("XDG_RUNTIME_DIR=") + folder,
                                               "WAYLAND_DISPLAY=", "DISPLAY="};
    {
        ChildProcess weston(WESTON_PROGRAM, {"--backend=headless-backend.so", "--socket=wayland-1"},
                            environment);
        if (!PollUntil([&] { return std::filesystem::exists(std::string(folder) + "/wayland-1"); }))
            GTEST_SKIP() << "weston did not start";
        ChildProcess bar(
            BAR_PROGRAM, {"--wayland"},
            {std::string("XDG_RUNTIME_DIR=") + folder, "WAYLAND_DISPLAY=wayland-1",
             std::string("XDG_CONFIG_HOME=") + folder + "/config", "DRAVLEN_MODULE_PATH=" MODULE_FOLDER});
        const std::string output = bar.ReadToEnd();
        EXPECT_EQ(bar.Wait(), kExitCannotStart) << output;
        EXPECT_NE(output.find("does not offer"), std::string::npos) << output;
        EXPECT_NE(output.find("zwlr_layer_shell_v1"), std::string::npos) << output;
        EXPECT_NE(output.find("zwlr_foreign_toplevel_manager_v1"), std::string::npos) << output;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
