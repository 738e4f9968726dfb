// Where the hidden bar keeps its input strip, where the pointer is said to be when it leaves one of our
// surfaces (and the shown ones over it), and where a dismissed menu hears its click outside: for the bar at
// each edge and corner of a 1024 x 768 layout (y downwards).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "wayland/EdgeStrip.h"
#include "wayland/OutsideClick.h"
#include "wayland/PointerInput.h"

namespace {

using platform::wayland::EdgeStripOf;
using platform::wayland::LayoutPointOutside;
using platform::wayland::LayoutPointOutsideMenus;
using platform::wayland::LayoutRect;
using platform::wayland::RectWithOverlapping;

constexpr int kWidth = 1024, kHeight = 768;

TEST(EdgeStrip, LiesOnTheLongestSideThatTouchesAnEdge) {
    struct Case {
        const char* what;
        LayoutRect window;
        std::optional<LayoutRect> strip;
    };
    const Case cases[] = {
        {"bar along the bottom edge", {0, 728, 1024, 40}, LayoutRect{0, 767, 1024, 1}},
        {"bar along the top edge", {0, 0, 1024, 40}, LayoutRect{0, 0, 1024, 1}},
        {"vertical bar along the left edge", {0, 0, 40, 768}, LayoutRect{0, 0, 1, 768}},
        {"vertical bar along the right edge", {984, 0, 40, 768}, LayoutRect{1023, 0, 1, 768}},
        {"horizontal bar from the bottom left corner", {0, 728, 300, 40}, LayoutRect{0, 767, 300, 1}},
        {"vertical bar from the top right corner", {984, 0, 40, 300}, LayoutRect{1023, 0, 1, 300}},
        {"the indicator line at the bottom", {0, 767, 1024, 1}, LayoutRect{0, 767, 1024, 1}},
        {"a window over the whole screen", {0, 0, 1024, 768}, std::nullopt},
        {"a window in the middle", {300, 300, 200, 100}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EdgeStripOf(c.window, kWidth, kHeight), c.strip);
    }
}

TEST(PointOutside, IsBesideTheNearestSideThatIsNotTheScreensEdge) {
    struct Case {
        const char* what;
        LayoutRect surface;
        int x, y;
        POINTL outside;
    };
    const Case cases[] = {
        {"up out of the bottom bar", {0, 728, 1024, 40}, 500, 730, {500, 727}},
        {"up out of the bottom bar from its bottom row", {0, 728, 1024, 40}, 500, 767, {500, 727}},
        {"down out of the top bar", {0, 0, 1024, 40}, 10, 38, {10, 40}},
        {"right out of the left bar", {0, 0, 40, 768}, 39, 400, {40, 400}},
        {"out of a corner bar by its open end", {0, 728, 300, 40}, 298, 760, {300, 760}},
        {"up out of the indicator line", {0, 767, 1024, 1}, 20, 767, {20, 766}},
        {"nowhere to go from the whole screen", {0, 0, 1024, 768}, 5, 6, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const POINTL at = LayoutPointOutside(c.surface, c.x, c.y, kWidth, kHeight);
        EXPECT_EQ(at.x, c.outside.x);
        EXPECT_EQ(at.y, c.outside.y);
    }
}

// The pointer leaving the hidden indicator's strip while the bar shows over it leaves the bar too: the point
// outside is beyond the shown surfaces that overlap the one it left, however they chain.
TEST(PointOutside, LiesBeyondTheShownSurfacesOverTheOneLeft) {
    const LayoutRect indicator{0, 767, 1024, 1}, bar{0, 728, 1024, 40}, menu{20, 600, 100, 140};
    struct Case {
        const char* what;
        std::vector<LayoutRect> shown;
        LayoutRect around;
    };
    const Case cases[] = {
        {"nothing shown over it", {}, indicator},
        {"the bar over it", {bar}, bar},
        {"a menu beside, not over it", {LayoutRect{0, 600, 100, 100}}, indicator},
        {"a menu over the bar over it", {menu, bar}, LayoutRect{0, 600, 1024, 168}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RectWithOverlapping(indicator, c.shown), c.around);
    }
}

// The click that a dismissed menu hears: where the pointer was last seen, or beside the open menu it is
// still over, never on one.
TEST(PointOutsideMenus, IsThePointersPlaceUnlessAnOpenMenuHoldsIt) {
    const LayoutRect menu{21, 532, 105, 236};
    const LayoutRect submenu{126, 600, 80, 60};
    struct Case {
        const char* what;
        int x, y;
        std::vector<LayoutRect> menus;
        POINTL click;
    };
    const Case cases[] = {
        {"the pointer on the bare desktop", 900, 20, {menu}, {900, 20}},
        {"the pointer just above the bar it left, beside the menu", 200, 727, {menu}, {200, 727}},
        {"the pointer still on the menu's left part", 30, 700, {menu}, {20, 700}},
        {"the pointer still on the submenu", 200, 610, {menu, submenu}, {206, 610}},
        {"no menu open", 30, 700, {}, {30, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const POINTL at = LayoutPointOutsideMenus(c.x, c.y, c.menus, kWidth, kHeight);
        EXPECT_EQ(at.x, c.click.x);
        EXPECT_EQ(at.y, c.click.y);
    }
}

}  // namespace
