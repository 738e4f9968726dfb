// The device scale of native mode: the screen's dots per inch to a whole factor, DRAVLEN_SCALE's values,
// Xft.dpi read from a resource database's text, and the choice from a monitor's size without it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "WindowManagerSession.h"
#include "native/ScreenScale.h"

namespace {

using platform::native::ChooseScreenScale;
using platform::native::Monitor;
using platform::native::ResourceDotsPerInch;
using platform::native::ScaleForDotsPerInch;
using platform::native::ScaleOverride;

TEST(ScreenScale, DotsPerInchGiveAWholeFactorFrom144On) {
    const struct {
        double dotsPerInch;
        int scale;
    } cases[] = {{0, 1},   {72, 1},  {96, 1},  {120, 1}, {143.9, 1}, {144, 2},
                 {168, 2}, {192, 2}, {239, 2}, {240, 3}, {288, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dotsPerInch);
        EXPECT_EQ(ScaleForDotsPerInch(c.dotsPerInch), c.scale);
    }
}

TEST(ScreenScale, TheOverrideIsOneOrTwo) {
    EXPECT_EQ(ScaleOverride("1"), 1);
    EXPECT_EQ(ScaleOverride("2"), 2);
    for (const char* ignored : {"", "0", "3", "2.0", "two", " 2"}) {
        SCOPED_TRACE(ignored);
        EXPECT_FALSE(ScaleOverride(ignored).has_value());
    }
    EXPECT_FALSE(ScaleOverride(nullptr).has_value());
}

TEST(ScreenScale, XftDpiIsReadFromTheResourceDatabase) {
    EXPECT_EQ(ResourceDotsPerInch("Xft.dpi:\t192\n"), 192);
    EXPECT_EQ(ResourceDotsPerInch("*background:\tgrey\nXft.dpi:  144.5\nXft.hinting:\t1\n"), 144.5);
    EXPECT_EQ(ResourceDotsPerInch("Xft.dpi:\t96\nXft.dpi:\t192\n"), 192) << "the last one counts";
    EXPECT_FALSE(ResourceDotsPerInch("Xft.dpi:\tlarge\n").has_value());
    EXPECT_FALSE(ResourceDotsPerInch("Xft.dpi:\t-1\n").has_value());
    EXPECT_FALSE(ResourceDotsPerInch("Xft.hinting:\t1\n").has_value());
    EXPECT_FALSE(ResourceDotsPerInch(nullptr).has_value());
}

// Without Xft.dpi the chosen monitor's size decides: 1920 pixels over 254 mm is 192 dpi, over 508 mm 96;
// a monitor of unknown size stays at 1. The override wins either way.
TEST(ScreenScale, WithoutXftDpiTheMonitorsPhysicalSizeDecides) {
    WindowManagerSession session(false);
    if (!session.Started()) GTEST_SKIP() << session.Why();
    unsetenv("DRAVLEN_SCALE");
    const Monitor dense{"eDP-1", 0, 0, 1920, 1080, true, 254, 143};
    const Monitor plain{"HDMI-1", 0, 0, 1920, 1080, true, 508, 286};
    const Monitor unknown{"VGA-1", 0, 0, 1920, 1080, true, 0, 0};
    EXPECT_EQ(ChooseScreenScale(session.Peer(), dense).factor, 2);
    EXPECT_EQ(ChooseScreenScale(session.Peer(), dense).dotsPerInch, 192);
    EXPECT_EQ(ChooseScreenScale(session.Peer(), plain).factor, 1);
    EXPECT_EQ(ChooseScreenScale(session.Peer(), unknown).factor, 1);
    setenv("DRAVLEN_SCALE", "1", 1);
    EXPECT_EQ(ChooseScreenScale(session.Peer(), dense).factor, 1);
    setenv("DRAVLEN_SCALE", "2", 1);
    EXPECT_EQ(ChooseScreenScale(session.Peer(), plain).factor, 2);
    EXPECT_EQ(ChooseScreenScale(session.Peer(), plain).dotsPerInch, 192) << "fonts at twice the base";
    unsetenv("DRAVLEN_SCALE");
}

}  // namespace
