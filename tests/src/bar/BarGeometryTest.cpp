// The bar's geometry for the twelve location codes on a real bar: the bar, the indicator, the arrows, the
// first and last visible button and where their flyovers go, on a 1024 x 768 screen with 40-pixel buttons
// and a 3-pixel indicator. And the worked divisions of the strip into slots and arrows.
#include "BarTest.h"
#include "tasks/IndicatorWindow.h"

namespace bartest {
namespace {

struct Rect {
    LONG x, y, cx, cy;
    bool operator==(const Rect&) const = default;
};

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.cx << ", " << r.cy << ")";
}

Rect RectOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return {swp.x, swp.y, swp.cx, swp.cy};
}

struct LocationCase {
    ULONG location;
    Rect bar;
    Rect indicator;
    Rect firstArrow;
    Rect secondArrow;
    POINTL firstButton;  // in the bar
    POINTL lastButton;   // the last visible one of 20 tasks
};

void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << "location " << c.location;
}

constexpr Rect kTop{0, 728, 1024, 40}, kBottom{0, 0, 1024, 40}, kLeft{0, 0, 40, 768}, kRight{984, 0, 40, 768};
// 1024 - 80 = 23 slots of 40 with 24 left: arrows 52 wide. 768 - 80 = 17 slots with 8 left: arrows 44 high.
constexpr Rect kLowArrowH{0, 0, 52, 40}, kHighArrowH{972, 0, 52, 40};
constexpr Rect kLowArrowV{0, 0, 40, 44}, kHighArrowV{0, 724, 40, 44};
constexpr POINTL kFirstH{52, 0}, kLastH{52 + 19 * 40, 0};  // all 20 tasks fit
constexpr POINTL kFirstV{0, 44}, kLastV{0, 44 + 16 * 40};  // 17 of 20 fit

const LocationCase kLocations[] = {
    {1, kTop, {0, 765, 1024, 3}, kLowArrowH, kHighArrowH, kFirstH, kLastH},
    {2, kBottom, {0, 0, 1024, 3}, kLowArrowH, kHighArrowH, kFirstH, kLastH},
    {3, kLeft, {0, 0, 3, 768}, kLowArrowV, kHighArrowV, kFirstV, kLastV},
    {4, kRight, {1021, 0, 3, 768}, kLowArrowV, kHighArrowV, kFirstV, kLastV},
    {5, kTop, {0, 765, 3, 3}, kLowArrowH, kHighArrowH, kFirstH, kLastH},
    {6, kTop, {1021, 765, 3, 3}, kLowArrowH, kHighArrowH, kFirstH, kLastH},
    {7, kBottom, {1021, 0, 3, 3}, kLowArrowH, kHighArrowH, kFirstH, kLastH},
    {8, kBottom, {0, 0, 3, 3}, kLowArrowH, kHighArrowH, kFirstH, kLastH},
    {9, kLeft, {0, 765, 3, 3}, kLowArrowV, kHighArrowV, kFirstV, kLastV},
    {10, kRight, {1021, 765, 3, 3}, kLowArrowV, kHighArrowV, kFirstV, kLastV},
    {11, kRight, {1021, 0, 3, 3}, kLowArrowV, kHighArrowV, kFirstV, kLastV},
    {12, kLeft, {0, 0, 3, 3}, kLowArrowV, kHighArrowV, kFirstV, kLastV},
};

class Locations : public BarTest, public ::testing::WithParamInterface<LocationCase> {};

// Where the flyover of a button at `button` (in the bar) must go: beside the bar, centred on the button.
POINTL ExpectedFlyover(ULONG location, const Rect& bar, POINTL button, const SWP& flyover) {
    switch (EdgeOfLocation(location)) {
        case BarEdge::Top:
            return {button.x + (40 - flyover.cx) / 2, bar.y - flyover.cy};
        case BarEdge::Bottom:
            return {button.x + (40 - flyover.cx) / 2, bar.cy};
        case BarEdge::Left:
            return {bar.cx, button.y + (40 - flyover.cy) / 2};
        default:
            return {bar.x - flyover.cx, button.y + (40 - flyover.cy) / 2};
    }
}

TEST_P(Locations, PlaceBarIndicatorArrowsButtonsAndFlyovers) {
    const LocationCase& c = GetParam();
    WriteProfileLong("taskListLocation", c.location);
    WriteProfileLong("IndicatorWidth", 3);
    AddPrograms(20);
    BarWindow& b = MakeBar();
    EXPECT_EQ(RectOf(b.Window()), c.bar);
    EXPECT_EQ(RectOf(b.Indicator()->Window()), c.indicator);
    EXPECT_EQ(RectOf(b.Arrow(0)), c.firstArrow);
    EXPECT_EQ(RectOf(b.Arrow(1)), c.secondArrow);
    PostToBar(WM_USER, 1);
    ASSERT_EQ(b.TaskCount(), 20u);
    const ULONG last = b.FirstVisible() + std::min<ULONG>(b.Strip().cSlots, 20) - 1;
    for (const auto& [i, expected] : {std::pair{0u, c.firstButton}, std::pair{last, c.lastButton}}) {
        SCOPED_TRACE(i);
        const Rect button = RectOf(b.TaskButton(i));
        EXPECT_EQ(button, (Rect{expected.x, expected.y, 40, 40}));
        EXPECT_TRUE(WinIsWindowVisible(b.TaskButton(i)));
        const SWP& flyover = b.FlyoverPositions()[i];
        const POINTL place = ExpectedFlyover(c.location, c.bar, expected, flyover);
        EXPECT_EQ(flyover.x, place.x);
        EXPECT_EQ(flyover.y, place.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Bar, Locations, ::testing::ValuesIn(kLocations));

struct StripCase {
    LONG cxScreen;
    LONG cyScreen;
    ULONG location;
    ULONG useMiniIcon;
    ULONG cSlots;
    LONG arrow;  // width on a horizontal bar, height on a vertical one
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.cxScreen << "x" << c.cyScreen << " location " << c.location << (c.useMiniIcon ? " small" : "");
}

class Strips : public BarTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(Strips, DivideTheEdgeIntoSlotsAndTwoArrows) {
    const StripCase& c = GetParam();
    SetScreen(c.cxScreen, c.cyScreen);
    WriteProfileLong("taskListLocation", c.location);
    WriteProfileLong("useMiniIcon", c.useMiniIcon);
    const BarWindow& b = MakeBar();
    EXPECT_EQ(b.Strip().cSlots, c.cSlots);
    const bool horizontal = IsHorizontal(EdgeOfLocation(c.location));
    EXPECT_EQ(horizontal ? b.Strip().cxArrow : b.Strip().cyArrow, c.arrow);
    const Rect second = RectOf(b.Arrow(1));
    EXPECT_EQ(horizontal ? second.x + second.cx : second.y + second.cy, horizontal ? c.cxScreen : c.cyScreen)
        << "the second arrow ends at the screen's edge";
}

INSTANTIATE_TEST_SUITE_P(Bar, Strips,
                         ::testing::Values(StripCase{640, 480, 2, 0, 14, 40},
                                           StripCase{640, 480, 1, 1, 24, 32},
                                           StripCase{1024, 768, 3, 0, 17, 44},
                                           StripCase{1024, 768, 10, 1, 30, 24},
                                           StripCase{641, 480, 2, 0, 14, 40}));

TEST_F(BarTest, LocationZeroPlacesNothing) {
    WriteProfileLong("taskListLocation", 0);
    const BarWindow& b = MakeBar();
    EXPECT_EQ(RectOf(b.Window()), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(b.Strip().cSlots, 0u);
}

// A flyover wider than the room to the right of its button ends at the screen's right edge, and one wider
// than the screen starts at its left edge.
TEST_F(BarTest, FlyoversStayOnTheScreen) {
    SetScreen(640, 480);
    for (int i = 0; i < 12; ++i) AddProgram("Short");
    AddProgram("A title that needs more room than the last slot leaves beside it");
    AddProgram(std::string(200, 'W').c_str());
    WriteProfileLong("ZOrder", 0);
    BarWindow& b = MakeBar();
    PostToBar(WM_USER, 1);
    ASSERT_EQ(b.TaskCount(), 14u);
    const SWP& nearEdge = b.FlyoverPositions()[12];
    ASSERT_GT(nearEdge.cx, 2 * (640 - 560 - 20)) << "centred on its button it would cross the right edge";
    EXPECT_EQ(nearEdge.x, 640 - nearEdge.cx);
    const SWP& wide = b.FlyoverPositions()[13];
    ASSERT_GT(wide.cx, 640);
    EXPECT_EQ(wide.x, 0);
}

}  // namespace
}  // namespace bartest
