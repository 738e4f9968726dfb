// Children on the composed screen: a parent that clips its children never paints over them, and a child that
// is moved or shown is painted at its new place, whether or not the parent clips it.
#include "SimScreenTest.h"

namespace simtest {
namespace {

constexpr LONG kParentColor = 0xFF0000;
constexpr LONG kButtonColors[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080};
constexpr int kButtons = 6;
constexpr LONG kSlotWidth = 30, kButtonWidth = 20, kButtonHeight = 20;
constexpr POINTL kStrip{100, 100};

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
    LONG SlotPixel(int slot) const {
        return Pixel(kStrip.x + SlotX(slot) + kButtonWidth / 2, kStrip.y + 10 + kButtonHeight / 2);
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
    ASSERT_TRUE(CaptureScreen());
    for (int slot = 0; slot < kButtons; ++slot) {
        const LONG expected = slot + 2 < kButtons ? kButtonColors[slot + 2] : kParentColor;
        EXPECT_EQ(SlotPixel(slot), expected) << "slot " << slot;
    }
}

TEST_P(ChildClipping, AChildMovedIntoAHiddenSiblingsSlotShowsItsOwnColour) {
    WinShowWindow(buttons[0], FALSE);
    WinSetWindowPos(buttons[3], NULLHANDLE, SlotX(0), 10, 0, 0, SWP_MOVE);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    ASSERT_TRUE(CaptureScreen());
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
    ASSERT_TRUE(CaptureScreen());
    EXPECT_EQ(Pixel(160, 160), kButtonColors[0]) << "the child keeps its image";
    EXPECT_EQ(Pixel(140, 140), kParentColor);
}

}  // namespace
}  // namespace simtest
