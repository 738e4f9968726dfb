// Presentation spaces of real windows: a child inside its top-level window's surface, update rectangles,
// WM_PAINT, surfaces that follow their window's size.
#include "QueueTest.h"
#include "SurfaceFixture.h"
#include "platform/sim.h"

namespace {

constexpr char kPaintedClass[] = "GpiPainted";

// Paints its update rectangle green on WM_PAINT.
MRESULT PaintGreen(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL update;
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
    WinFillRect(hps, &update, CLR_GREEN);
    WinEndPaint(hps);
    return nullptr;
}

constexpr char kBlueClass[] = "GpiPaintedBlue";

// Paints its update rectangle blue on WM_PAINT.
MRESULT PaintBlue(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL update;
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
    WinFillRect(hps, &update, CLR_BLUE);
    WinEndPaint(hps);
    return nullptr;
}

// Counts its WM_PAINTs and keeps what WinBeginPaint gave and the error it left.
struct PaintRecord {
    int paints = 0;
    HPS hps = NULLHANDLE;
    ULONG error = 0;
} paintRecord;

MRESULT PaintRecorded(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    ++paintRecord.paints;
    paintRecord.hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    paintRecord.error = ERRORIDERROR(WinGetLastError(WinQueryAnchorBlock(hwnd)));
    if (paintRecord.hps != NULLHANDLE) WinEndPaint(paintRecord.hps);
    return nullptr;
}

// A top-level window at (100, 100), 200 x 100, with a child at (30, 20), 100 x 50.
class GpiWindowPaint : public testsupport::QueueTest<> {
  protected:
    void SetUp() override {
        QueueTest::SetUp();
        ASSERT_TRUE(WinRegisterClass(hab, kPaintedClass, PaintGreen, 0, 0));
        top_ = WinCreateWindow(HWND_DESKTOP, kPaintedClass, "", WS_VISIBLE, 100, 100, 200, 100, NULLHANDLE,
                               HWND_TOP, 1, nullptr, nullptr);
        child_ = WinCreateWindow(top_, kPaintedClass, "", WS_VISIBLE, 30, 20, 100, 50, NULLHANDLE, HWND_TOP,
                                 2, nullptr, nullptr);
        ASSERT_NE(child_, NULLHANDLE);
        WinValidateRect(top_, nullptr, TRUE);
    }
    void TearDown() override {
        WinDestroyWindow(top_);
        QueueTest::TearDown();
    }

    // RGB of the pixel at (x, y) of the top-level window's surface, y counted upwards.
    LONG TopPixel(int x, int y) { return testsupport::WindowPixel(top_, x, y); }

    HWND top_ = NULLHANDLE;
    HWND child_ = NULLHANDLE;
};

TEST_F(GpiWindowPaint, ChildSpaceHasItsOriginAtTheChildsLowerLeftCornerAndIsClippedToIt) {
    HPS hps = WinGetPS(child_);
    ASSERT_NE(hps, NULLHANDLE);
    RECTL corner{0, 0, 1, 1};
    ASSERT_TRUE(WinFillRect(hps, &corner, CLR_RED));
    EXPECT_EQ(TopPixel(30, 20), RGB_RED);
    RECTL beyond{-10, -10, 200, 200};
    ASSERT_TRUE(WinFillRect(hps, &beyond, CLR_BLUE));
    EXPECT_EQ(TopPixel(29, 20), RGB_WHITE);
    EXPECT_EQ(TopPixel(129, 69), RGB_BLUE);
    EXPECT_EQ(TopPixel(130, 69), RGB_WHITE);
    EXPECT_TRUE(WinReleasePS(hps));
    EXPECT_FALSE(WinReleasePS(hps));
    EXPECT_EQ(LastError(), PMERR_INV_HPS);
}

TEST_F(GpiWindowPaint, BeginPaintClipsToTheUpdateRectangleAndValidatesIt) {
    RECTL invalid{10, 5, 20, 15};
    WinInvalidateRect(child_, &invalid, FALSE);
    RECTL bound;
    HPS hps = WinBeginPaint(child_, NULLHANDLE, &bound);
    ASSERT_NE(hps, NULLHANDLE);
    EXPECT_EQ(bound, invalid);
    EXPECT_FALSE(WinQueryUpdateRect(child_, nullptr));
    RECTL all{0, 0, 100, 50};
    WinFillRect(hps, &all, CLR_RED);
    EXPECT_EQ(TopPixel(30 + 10, 20 + 5), RGB_RED);
    EXPECT_EQ(TopPixel(30 + 19, 20 + 14), RGB_RED);
    EXPECT_EQ(TopPixel(30 + 20, 20 + 14), RGB_WHITE);
    EXPECT_TRUE(WinEndPaint(hps));
    EXPECT_FALSE(WinEndPaint(hps));
}

TEST_F(GpiWindowPaint, AWindowTooLargeForASurfaceIsValidatedAndTheFailureReported) {
    ASSERT_TRUE(WinRegisterClass(hab, "GpiTooLarge", PaintRecorded, 0, 0));
    const HWND huge = WinCreateWindow(HWND_DESKTOP, "GpiTooLarge", "", WS_VISIBLE, 0, 0, 40000, 100,
                                      NULLHANDLE, HWND_TOP, 3, nullptr, nullptr);
    ASSERT_NE(huge, NULLHANDLE);
    paintRecord = {};
    WinInvalidateRect(huge, nullptr, FALSE);
    QMSG qmsg;
    for (int i = 0; i < 5 && WinPeekMsg(hab, &qmsg, huge, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
        WinDispatchMsg(hab, &qmsg);
    EXPECT_EQ(paintRecord.paints, 1) << "WM_PAINT comes once, not again and again";
    EXPECT_EQ(paintRecord.hps, NULLHANDLE);
    EXPECT_EQ(paintRecord.error, PMERR_INSUFFICIENT_MEMORY);
    EXPECT_FALSE(WinQueryUpdateRect(huge, nullptr));
    WinDestroyWindow(huge);
}

TEST_F(GpiWindowPaint, BeginPaintWithNothingInvalidDrawsNothing) {
    RECTL bound{1, 1, 1, 1};
    HPS hps = WinBeginPaint(child_, NULLHANDLE, &bound);
    EXPECT_EQ(bound, (RECTL{0, 0, 0, 0}));
    RECTL all{0, 0, 100, 50};
    WinFillRect(hps, &all, CLR_RED);
    EXPECT_EQ(TopPixel(30 + 50, 20 + 25), RGB_WHITE);
    WinEndPaint(hps);
}

TEST_F(GpiWindowPaint, BeginPaintOnTheWindowsOwnSpaceKeepsItAfterEndPaint) {
    HPS hps = WinGetPS(child_);
    RECTL invalid{0, 0, 10, 10};
    WinInvalidateRect(child_, &invalid, FALSE);
    ASSERT_EQ(WinBeginPaint(child_, hps, nullptr), hps);
    ASSERT_TRUE(WinEndPaint(hps));
    RECTL all{0, 0, 100, 50};
    ASSERT_TRUE(WinFillRect(hps, &all, CLR_RED));  // the whole window again
    EXPECT_EQ(TopPixel(30 + 50, 20 + 40), RGB_RED);
    EXPECT_EQ(WinBeginPaint(top_, hps, nullptr), NULLHANDLE);  // another window's space
    EXPECT_EQ(LastError(), PMERR_INV_HPS);
    EXPECT_TRUE(WinReleasePS(hps));
}

TEST_F(GpiWindowPaint, UpdateWindowPaintsThroughWmPaint) {
    RECTL invalid{0, 0, 100, 50};
    WinInvalidateRect(child_, &invalid, FALSE);
    ASSERT_TRUE(WinUpdateWindow(child_));
    EXPECT_EQ(TopPixel(30, 20), RGB_GREEN);
    EXPECT_EQ(TopPixel(129, 69), RGB_GREEN);
    EXPECT_EQ(TopPixel(29, 20), RGB_WHITE);
    EXPECT_FALSE(WinQueryUpdateRect(child_, nullptr));
}

TEST_F(GpiWindowPaint, SurfaceFollowsTheWindowsSizeKeepingItsLowerLeftContent) {
    HPS hps = WinGetPS(top_);
    RECTL corner{0, 0, 5, 5};
    WinFillRect(hps, &corner, CLR_RED);
    WinReleasePS(hps);
    ASSERT_TRUE(WinSetWindowPos(top_, NULLHANDLE, 0, 0, 300, 150, SWP_SIZE));
    cairo_surface_t* surface = platform::QueryWindowSurface(top_);
    EXPECT_EQ(cairo_image_surface_get_width(surface), 300);
    EXPECT_EQ(cairo_image_surface_get_height(surface), 150);
    cairo_surface_destroy(surface);
    EXPECT_EQ(TopPixel(0, 0), RGB_RED);
    EXPECT_EQ(TopPixel(299, 149), RGB_WHITE);
}

// A window made without a size (a flyover measuring its text before it is sized) keeps no surface of its
// own; sized, it starts white, and one sized to nothing and back has lost what it drew.
TEST_F(GpiWindowPaint, AWindowWithoutPixelsSharesTheEmptySurfaceAndStartsWhiteWhenSized) {
    const HWND first = WinCreateWindow(HWND_DESKTOP, kPaintedClass, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                       4, nullptr, nullptr);
    const HWND second = WinCreateWindow(HWND_DESKTOP, kPaintedClass, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                                        5, nullptr, nullptr);
    HPS hps = WinGetPS(first);
    ASSERT_NE(hps, NULLHANDLE);
    EXPECT_TRUE(WinReleasePS(hps));
    cairo_surface_t* firstSurface = platform::QueryWindowSurface(first);
    cairo_surface_t* secondSurface = platform::QueryWindowSurface(second);
    EXPECT_EQ(firstSurface, secondSurface);
    EXPECT_EQ(cairo_image_surface_get_width(firstSurface), 0);
    cairo_surface_destroy(firstSurface);
    cairo_surface_destroy(secondSurface);

    hps = WinGetPS(top_);
    RECTL corner{0, 0, 5, 5};
    WinFillRect(hps, &corner, CLR_RED);
    WinReleasePS(hps);
    ASSERT_EQ(TopPixel(0, 0), RGB_RED);
    ASSERT_TRUE(WinSetWindowPos(top_, NULLHANDLE, 0, 0, 0, 0, SWP_SIZE));
    hps = WinGetPS(top_);  // drawn at no size
    EXPECT_TRUE(WinReleasePS(hps));
    ASSERT_TRUE(WinSetWindowPos(top_, NULLHANDLE, 0, 0, 200, 100, SWP_SIZE));
    ASSERT_TRUE(WinSetWindowPos(first, NULLHANDLE, 0, 0, 20, 10, SWP_SIZE));
    EXPECT_EQ(testsupport::WindowPixel(first, 19, 9), RGB_WHITE);
    EXPECT_EQ(TopPixel(0, 0), RGB_WHITE);
    WinDestroyWindow(first);
    WinDestroyWindow(second);
}

TEST_F(GpiWindowPaint, OnlyTopLevelWindowsHaveSurfaces) {
    EXPECT_EQ(platform::QueryWindowSurface(child_), nullptr);
    cairo_surface_t* desktop = platform::QueryWindowSurface(HWND_DESKTOP);
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(desktop), WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    cairo_surface_destroy(desktop);
}

TEST_F(GpiWindowPaint, DestroyedWindowHasNoSpace) {
    WinDestroyWindow(child_);
    EXPECT_EQ(WinGetPS(child_), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);
    EXPECT_EQ(WinBeginPaint(child_, NULLHANDLE, nullptr), NULLHANDLE);
}

// A blue sibling above the child, over its top right corner: (80, 40), 100 x 50 in the top-level window.
class GpiSiblingPaint : public GpiWindowPaint {
  protected:
    void SetUp() override {
        GpiWindowPaint::SetUp();
        ASSERT_TRUE(WinRegisterClass(hab, kBlueClass, PaintBlue, 0, 0));
        above_ = WinCreateWindow(top_, kBlueClass, "", WS_VISIBLE, 80, 40, 100, 50, NULLHANDLE, HWND_TOP, 3,
                                 nullptr, nullptr);
        ASSERT_NE(above_, NULLHANDLE);
        WinInvalidateRect(top_, nullptr, TRUE);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        ASSERT_EQ(TopPixel(100, 50), RGB_BLUE);
    }
    HWND above_ = NULLHANDLE;
};

// A child that does not clip its siblings paints over the one above it; that one paints again what it
// covered, whether the child paints from the queue or from WinUpdateWindow.
TEST_F(GpiSiblingPaint, SiblingAboveRepaintsWhatALowerChildPaintedOver) {
    for (const bool fromQueue : {true, false}) {
        SCOPED_TRACE(fromQueue ? "from the queue" : "from WinUpdateWindow");
        WinInvalidateRect(child_, nullptr, FALSE);
        if (!fromQueue) {
            WinUpdateWindow(child_);
            RECTL update{};
            EXPECT_TRUE(WinQueryUpdateRect(above_, &update));
            EXPECT_EQ(update, (RECTL{0, 0, 50, 30})) << "the part of it the child covers";
        }
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        EXPECT_EQ(TopPixel(100, 50), RGB_BLUE) << "the sibling above is on top";
        EXPECT_EQ(TopPixel(129, 39), RGB_GREEN);
        EXPECT_EQ(TopPixel(179, 89), RGB_BLUE);
    }
}

TEST_F(GpiSiblingPaint, ChildThatClipsItsSiblingsLeavesThemValid) {
    WinSetWindowULong(child_, QWL_STYLE, WinQueryWindowULong(child_, QWL_STYLE) | WS_CLIPSIBLINGS);
    WinInvalidateRect(child_, nullptr, FALSE);
    WinUpdateWindow(child_);
    EXPECT_FALSE(WinQueryUpdateRect(above_, nullptr));
    EXPECT_EQ(TopPixel(100, 50), RGB_BLUE);
}

}  // namespace
