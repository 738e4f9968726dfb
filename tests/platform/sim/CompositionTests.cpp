// The composed screen and window images, checked pixel by pixel in the PNG files written.
#include "SimScreenTest.h"

namespace simtest {
namespace {

constexpr LONG kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

LONG DesktopColor() {
    // The mask leaves the 24 bits of red, green and blue, the form in which Pixel's result is
    // compared.
    return WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0) & 0xFFFFFF;
}

// a (red) at (100, 100), 200 x 150; b (blue) at (200, 150), 200 x 150, above a; c (green) at (600, 400),
// 100 x 100, hidden after it painted.
class Composition : public SimScreenTest {
  protected:
    void SetUp() override {
        SimScreenTest::SetUp();
        a = CreateFilled(100, 100, 200, 150, kRed);
        b = CreateFilled(200, 150, 200, 150, kBlue);
        c = CreateFilled(600, 400, 100, 100, kGreen);
        // All three windows must paint before c is hidden; otherwise c would have no green to keep
        // for the window image test.
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        WinShowWindow(c, FALSE);  // its surface keeps the green it painted
        ASSERT_TRUE(platform::sim::RunUntilIdle());
    }

    struct Point {
        const char* what;
        LONG x, y;
        LONG expected;
    };
    // Takes one capture and checks all points against it, so they describe the same moment.
    // Coordinates count from the lower-left corner of the screen, with y growing upwards.
    void ExpectPixels(std::initializer_list<Point> points) {
        ASSERT_TRUE(CaptureScreen());
        for (const Point& p : points) EXPECT_EQ(Pixel(p.x, p.y), p.expected) << p.what;
    }

    HWND a = NULLHANDLE, b = NULLHANDLE, c = NULLHANDLE;
};

TEST_F(Composition, WindowsLieOnTheDesktopColourBottomToTopAndHiddenOnesAreAbsent) {
    const SIZEL screen{WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
                       WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
    // The points sit on the edges. b covers x 200 to 399 and y 150 to 299, so (399, 299) is its
    // last pixel and (399, 300) already lies outside; a starts at x = 100, so 99 is desktop.
    ExpectPixels({
        {"desktop", 10, 10, DesktopColor()},
        {"a's lower-left pixel", 100, 100, kRed},
        {"left of a", 99, 100, DesktopColor()},
        {"a alone", 150, 120, kRed},
        {"a and b overlap: b is above", 250, 200, kBlue},
        {"b's upper-right pixel", 399, 299, kBlue},
        {"above b", 399, 300, DesktopColor()},
        {"where the hidden c is", 650, 450, DesktopColor()},
    });
    EXPECT_EQ(ImageSize().cx, screen.cx);
    EXPECT_EQ(ImageSize().cy, screen.cy);
}

TEST_F(Composition, FollowsZOrderVisibilityAndTheDesktopColour) {
    // Only the z-order changes, as SWP_ZORDER is the sole flag. (250, 200) lies in both windows
    // and turns from blue to red, while (350, 280) lies in b alone.
    WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    WinShowWindow(c, TRUE);
    // Kept unmasked, so that exactly this value can be set again at the end. A wrong pixel does
    // not prevent that, because the checks in ExpectPixels do not leave the test.
    const LONG oldDesktop = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0);
    const LONG newDesktop = 0x204060;
    WinSetSysColors(HWND_DESKTOP, 0, LCOLF_RGB, SYSCLR_BACKGROUND, 1, &newDesktop);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    ExpectPixels({
        {"a raised above b", 250, 200, kRed},
        {"b where a is not", 350, 280, kBlue},
        {"c shown", 650, 450, kGreen},
        {"desktop in its new colour", 10, 10, newDesktop},
    });
    WinSetSysColors(HWND_DESKTOP, 0, LCOLF_RGB, SYSCLR_BACKGROUND, 1, &oldDesktop);
}

TEST_F(Composition, WindowImageIsTheWindowsOwnPart) {
    const HWND child = CreateFilled(20, 10, 50, 40, kGreen, a);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    struct Case {
        const char* what;
        HWND hwnd;
        SIZEL size;
        // Relative to the window's own lower-left corner, not the screen's. The child lies at (20,
        // 10) in a, so that pixel of a's image is green, and (49, 39) is the last pixel of the 50
        // x 40 child.
        LONG x, y, expected;
    } cases[] = {
        {"top-level window", a, {200, 150}, 0, 0, kRed},
        {"top-level window, where its child lies", a, {200, 150}, 20, 10, kGreen},
        {"child window, lower-left", child, {50, 40}, 0, 0, kGreen},
        {"child window, upper-right", child, {50, 40}, 49, 39, kGreen},
        {"hidden window: what it painted", c, {100, 100}, 50, 50, kGreen},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(CaptureWindow(k.hwnd)) << k.what;
        EXPECT_EQ(ImageSize().cx, k.size.cx) << k.what;
        EXPECT_EQ(ImageSize().cy, k.size.cy) << k.what;
        EXPECT_EQ(Pixel(k.x, k.y), k.expected) << k.what;
    }
    WinDestroyWindow(child);
    // A destroyed window has no image, and the capture must report that instead of leaving the
    // previous picture to be read.
    EXPECT_FALSE(CaptureWindow(child));
}

}  // namespace
}  // namespace simtest
