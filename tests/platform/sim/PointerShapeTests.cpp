// The pointer shown: default processing of a move shows the arrow, WinSetPointer chooses another, and the
// composed screen can draw it at the pointer position.
#include "SimScreenTest.h"
#include "SurfacePixels.h"

namespace simtest {
namespace {

constexpr LONG kRed = 0xFF0000;

TEST_F(SimScreenTest, DefaultProcessingOfAMoveShowsTheArrowAndWinSetPointerChoosesAnother) {
    CreateFilled(100, 100, 200, 200, kRed);
    const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    // Starts from a pointer other than the arrow, so that finding the arrow at the end proves the
    // move changed it.
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
    EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, 0xDEAD)) << "no such pointer";
    platform::sim::MovePointer(150, 150);
    // The move takes effect only when messages are processed. The filled window's procedure
    // handles nothing but WM_PAINT itself, so the move reaches default processing.
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
}

TEST_F(SimScreenTest, TheComposedScreenCanShowThePointerAtItsPosition) {
    CreateFilled(100, 100, 200, 200, kRed);
    platform::sim::MovePointer(150, 150);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // Set after the queue has run dry: processing the move afterwards would bring back the arrow.
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_MOVE, FALSE)));
    // Counts the pixels that are not red in the 60 x 60 square from 120 to 179. The square lies
    // wholly inside the window, so without the pointer the count must be 0.
    const auto differing = [](bool withPointer) {
        cairo_surface_t* screen = platform::sim::ComposeScreen(withPointer);
        int count = 0;
        for (LONG x = 120; x < 180; ++x) {
            for (LONG y = 120; y < 180; ++y) count += testsupport::SurfacePixel(screen, x, y) != kRed;
        }
        // Each call composes a new surface, which the caller has to release.
        cairo_surface_destroy(screen);
        return count;
    };
    EXPECT_EQ(differing(false), 0);
    EXPECT_GT(differing(true), 0) << "the pointer lies over the window around (150, 150)";
}

}  // namespace
}  // namespace simtest
