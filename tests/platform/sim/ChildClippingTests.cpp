// Children on the composed screen: a parent that clips its children never paints over them, and a child that
// is moved or shown is painted at its new place, whether or not the parent clips it.
#include "SimScreenTest.h"
#include "SurfacePixels.h"

namespace simtest {
namespace {

constexpr LONG kParentColor = 0xFF0000;
constexpr LONG kButtonColors[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080};
constexpr int kButtons = 6;
constexpr LONG kSlotWidth = 30, kButtonWidth = 20, kButtonHeight = 20;
constexpr POINTL kStrip{100, 100};

// The colour at (x, y) of the screen composed now (in memory, so that tests running side by side do not
// share a picture file).
LONG ScreenPixel(LONG x, LONG y) {
    cairo_surface_t* screen = platform::sim::ComposeScreen();
    const LONG rgb = testsupport::SurfacePixel(screen, x, y);
    cairo_surface_destroy(screen);
    return rgb;
}

// A strip (the parent) with a row of buttons, one per slot, in the manner of the bar.
class ChildClipping : public SimScreenTest, public ::testing::WithParamInterface<ULONG> {
  protected:
    void SetUp() override {
        SimScreenTest::SetUp();
        strip = CreateFilled(kStrip.x, kStrip.y, kButtons * kSlotWidth + 10, 40, kParentColor);
        WinSetWindowBits(strip, QWL_STYLE, GetParam(), WS_CLIPCHILDREN);
        for (int i = 0; i < kButtons; ++i)
            buttons[i] = CreateFilled(SlotX(i), 10, kButtonWidth, kButtonHeight, kButtonColors[i], strip);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
    }
    static LONG SlotX(int slot) { return 10 + slot * kSlotWidth; }
    // The screen colour in the middle of a slot.
    static LONG SlotPixel(int slot) {
        return ScreenPixel(kStrip.x + SlotX(slot) + kButtonWidth / 2, kStrip.y + 10 + kButtonHeight / 2);
    }

    HWND strip = NULLHANDLE;
    HWND buttons[kButtons]{};
};

TEST_P(ChildClipping, ScrollingTheButtonsWithOneMultiplePositionLeavesEveryVisibleButtonDrawn) {
    SWP swp[kButtons]{};
    for (int i = 0; i < kButtons; ++i) {
        swp[i].hwnd = buttons[i];
        swp[i].fl = i < 2 ? SWP_HIDE : SWP_MOVE;
        swp[i].x = SlotX(i - 2);
        swp[i].y = 10;
    }
    ASSERT_TRUE(WinSetMultWindowPos(hab, swp, kButtons));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    for (int slot = 0; slot < kButtons; ++slot) {
        const LONG expected = slot + 2 < kButtons ? kButtonColors[slot + 2] : kParentColor;
        EXPECT_EQ(SlotPixel(slot), expected) << "slot " << slot;
    }
}

TEST_P(ChildClipping, AChildMovedIntoAHiddenSiblingsSlotShowsItsOwnColour) {
    WinShowWindow(buttons[0], FALSE);
    WinSetWindowPos(buttons[3], NULLHANDLE, SlotX(0), 10, 0, 0, SWP_MOVE);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_EQ(SlotPixel(0), kButtonColors[3]);
    EXPECT_EQ(SlotPixel(3), kParentColor);
}

INSTANTIATE_TEST_SUITE_P(ParentStyles, ChildClipping, ::testing::Values(0UL, ULONG(WS_CLIPCHILDREN)));

TEST_F(SimScreenTest, AParentThatClipsItsChildrenNeverPaintsOverThem) {
    const HWND parent = CreateFilled(100, 100, 200, 100, kParentColor);
    WinSetWindowBits(parent, QWL_STYLE, WS_CLIPCHILDREN, WS_CLIPCHILDREN);
    CreateFilled(50, 50, 20, 20, kButtonColors[0], parent);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    WinInvalidateRect(parent, nullptr, FALSE);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_EQ(ScreenPixel(160, 160), kButtonColors[0]) << "the child keeps its image";
    EXPECT_EQ(ScreenPixel(140, 140), kParentColor);
}

// A window hidden inside a shown one (a notebook page turned away) draws nothing on the screen, nor do its
// children, whatever makes them draw.
TEST_F(SimScreenTest, ChildrenOfAHiddenWindowDrawNothingOnTheScreen) {
    const HWND parent = CreateFilled(100, 100, 200, 100, kParentColor);
    const HWND page = CreateFilled(20, 20, 100, 60, kButtonColors[1], parent);
    const HWND control = CreateFilled(10, 10, 40, 20, kButtonColors[2], page);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    WinShowWindow(page, FALSE);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    for (HWND hidden : {page, control}) {
        const HPS hps = WinGetPS(hidden);
        RECTL all{0, 0, 100, 100};
        WinFillRect(hps, &all, CLR_BLACK);
        WinReleasePS(hps);
    }
    EXPECT_EQ(ScreenPixel(135, 135), kParentColor) << "where the control was";
    EXPECT_EQ(ScreenPixel(170, 170), kParentColor) << "where the page was";
}

}  // namespace
}  // namespace simtest
