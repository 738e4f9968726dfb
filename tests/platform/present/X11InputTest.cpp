// How X coordinates and buttons become the platform's: y flipped, kept on the screen, buttons 1/3/2 as 1/2/3.
#include <gtest/gtest.h>

#include "present/X11Input.h"

using platform::present::ButtonFromX;
using platform::present::ScreenPointFromX;

namespace {
// Valid points run from 0 to 1023 across and from 0 to 767 up.
constexpr LONG kCx = 1024;
constexpr LONG kCy = 768;
}  // namespace

struct PointCase {
    int x;
    int y;
    LONG screenX;
    LONG screenY;
    const char* what;
};

TEST(X11Input, PointsAreFlippedAndKeptOnTheScreen) {
    // The expected y is 767 - y, then limited to the screen: 200 becomes 567, 800 would be -33 and
    // becomes 0, -5 would be 772 and becomes 767. x is only limited: 1100 becomes 1023.
    const PointCase cases[] = {
        {0, 0, 0, 767, "top-left corner"},
        {1023, 767, 1023, 0, "bottom-right corner"},
        {100, 200, 100, 567, "inside"},
        {500, 800, 500, 0, "left through the bottom edge"},
        {-20, 300, 0, 467, "left through the left edge"},
        {1100, -5, 1023, 767, "left through the top-right corner"},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        const POINTL at = ScreenPointFromX(c.x, c.y, kCx, kCy);
        EXPECT_EQ(at.x, c.screenX);
        EXPECT_EQ(at.y, c.screenY);
    }
}

// X numbers the middle button 2 and the right one 3; the platform counts the right one second.
TEST(X11Input, ButtonsOneThreeTwoAreOneTwoThree) {
    EXPECT_EQ(ButtonFromX(Button1), 1u);
    EXPECT_EQ(ButtonFromX(Button3), 2u);
    EXPECT_EQ(ButtonFromX(Button2), 3u);
    EXPECT_EQ(ButtonFromX(Button4), 0u) << "the wheel is no button of the platform";
}
