// The location indicator against the real window manager: its geometry for every location code, its
// settings (defaults, damaged values, written back), its colour on the composed screen, and the timer that
// keeps it on top exactly while it is visible.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "MessageLog.h"
#include "RecordingWindow.h"
#include "SequenceCheck.h"
#include "SurfacePixels.h"
#include "TasksTest.h"
#include "platform/gpi.h"
#include "platform/sim.h"
#include "platform/win.h"
#include "tasks/IndicatorGeometry.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/Ini.h"

namespace taskstest {
namespace {

using testsupport::Expected;
using testsupport::kMp1;

// Screen size for the two geometry tests, which create no window; the tests with a real indicator
// ask the system for cxScreen and cyScreen instead.
constexpr LONG kCx = 1024;
constexpr LONG kCy = 768;

struct GeometryCase {
    ULONG location;
    LONG width;
    IndicatorRect rect;
};

// The origin is the bottom left corner and y grows upwards, so the top line for code 1 with width
// 3 starts at y = 768 - 3 = 765. Codes 1 to 4 are the top, bottom, left and right lines. Codes 5
// to 8 are the top left, top right, bottom right and bottom left corners, and 9 to 12 repeat these
// corners in the same order.
constexpr GeometryCase kGeometry[] = {
    {1, 3, {0, kCy - 3, kCx, 3}},      {2, 1, {0, 0, kCx, 1}},      {3, 2, {0, 0, 2, kCy}},
    {4, 2, {kCx - 2, 0, 2, kCy}},      {5, 4, {0, kCy - 4, 4, 4}},  {6, 4, {kCx - 4, kCy - 4, 4, 4}},
    {7, 5, {kCx - 5, 0, 5, 5}},        {8, 5, {0, 0, 5, 5}},        {9, 6, {0, kCy - 6, 6, 6}},
    {10, 6, {kCx - 6, kCy - 6, 6, 6}}, {11, 9, {kCx - 9, 0, 9, 9}}, {12, 9, {0, 0, 9, 9}},
};
// The loop over the table would still pass with a row missing, so the count is pinned here.
static_assert(std::size(kGeometry) == 12);

TEST(IndicatorGeometryTest, EachLocationCodeGivesItsLineOrCornerSquare) {
    for (const GeometryCase& c : kGeometry) {
        SCOPED_TRACE(c.location);
        const auto rect = IndicatorGeometry(c.location, c.width, kCx, kCy);
        // Fatal on failure, because the lines below dereference the optional.
        ASSERT_TRUE(rect.has_value());
        EXPECT_EQ(rect->x, c.rect.x);
        EXPECT_EQ(rect->y, c.rect.y);
        EXPECT_EQ(rect->cx, c.rect.cx);
        EXPECT_EQ(rect->cy, c.rect.cy);
    }
}

TEST(IndicatorGeometryTest, CodeZeroAndCodesAboveTwelveAreNotPlaced) {
    // 13 is the first code past the table, and the largest ULONG would turn into -1 if the code
    // were compared as signed.
    for (ULONG location : {0u, 13u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(location);
        EXPECT_FALSE(IndicatorGeometry(location, 1, kCx, kCy).has_value());
    }
}

// Records the indicator's WM_SHOW and WM_TIMER through a subclass that then hands on to its procedure.
testsupport::MessageLog* g_log = nullptr;
// A window procedure gets no context argument, so the log and the replaced procedure are globals,
// and one indicator can be recorded at a time.
PFNWP g_indicatorProc = nullptr;

MRESULT RecordShowAndTimer(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Logged before the message is handed on, so anything the indicator's own procedure triggers
    // in turn is logged after its cause.
    if (msg == WM_SHOW || msg == WM_TIMER) g_log->Add(hwnd, msg, mp1, mp2);
    return g_indicatorProc(hwnd, msg, mp1, mp2);
}

class IndicatorWindowTest : public TasksTest {
  protected:
    void SetUp() override {
        TasksTest::SetUp();
        cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
        cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    }

    static LONG ReadKey(PCSZ key) {
        // IniRead leaves the buffer alone when it fails, so a missing key shows up as -1, which
        // none of the tests expects as a value.
        LONG value = -1;
        EXPECT_TRUE(IniRead(key, &value, sizeof value)) << key;
        return value;
    }
    // Stores four bytes, the one length at which the indicator accepts a setting.
    void WriteKey(PCSZ key, LONG value) { WriteProfile(key, &value, sizeof value); }

    static SWP PositionOf(HWND hwnd) {
        SWP swp{};
        WinQueryWindowPos(hwnd, &swp);
        return swp;
    }

    // The colour of the composed screen at (x, y).
    static LONG ScreenPixel(LONG x, LONG y) {
        // Painting must be finished before the screen is composed, or the pixel would show the
        // state before the last change. The composed surface belongs to the caller, hence the
        // destroy below.
        platform::sim::RunUntilIdle();
        cairo_surface_t* screen = platform::sim::ComposeScreen();
        const LONG rgb = testsupport::SurfacePixel(screen, x, y);
        cairo_surface_destroy(screen);
        return rgb;
    }

    // To be called once the indicator exists. Messages from its construction are not in the log,
    // so an expected sequence starts with what happens after this call.
    void Record(IndicatorWindow& indicator) {
        g_log = &log;
        g_indicatorProc = WinSubclassWindow(indicator.Window(), RecordShowAndTimer);
    }

    // Advances the clock a second at a time, letting each tick run.
    static void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            platform::sim::AdvanceClock(1000);
            platform::sim::RunUntilIdle();
        }
    }

    testsupport::MessageLog log;
    LONG cxScreen = 0;
    LONG cyScreen = 0;
};

TEST_F(IndicatorWindowTest, EmptyProfileGivesARedOnePixelLineShownAtStart) {
    IndicatorWindow indicator;
    EXPECT_TRUE(indicator.Enabled());
    EXPECT_EQ(indicator.ColorIndex(), CLR_RED);
    EXPECT_EQ(indicator.Width(), 1);

    const HWND hwnd = indicator.Window();
    EXPECT_EQ(WinQueryWindowUShort(hwnd, QWS_ID), 0xFFFF);
    EXPECT_TRUE(WinIsWindowVisible(hwnd));
    CLASSINFO info{};
    ASSERT_TRUE(WinQueryClassInfo(hab, "DravlenIndicator", &info));
    EXPECT_EQ(info.flClassStyle, CS_CLIPSIBLINGS | CS_SIZEREDRAW | CS_MOVENOTIFY);

    // Location 2 is the bottom line. With width 1 it fills row 0 alone, so the pixel in row 1 must
    // already belong to whatever lies behind.
    indicator.Place(2, cxScreen, cyScreen);
    const SWP swp = PositionOf(hwnd);
    EXPECT_EQ(swp.x, 0);
    EXPECT_EQ(swp.y, 0);
    EXPECT_EQ(swp.cx, cxScreen);
    EXPECT_EQ(swp.cy, 1);
    EXPECT_EQ(ScreenPixel(cxScreen / 2, 0), kDefaultColorTable[CLR_RED]);
    EXPECT_NE(ScreenPixel(cxScreen / 2, 1), kDefaultColorTable[CLR_RED]);
}

TEST_F(IndicatorWindowTest, PlaceWithLocationZeroLeavesTheWindowWhereItWas) {
    IndicatorWindow indicator;
    // The default width is 1, so the bottom right square lies at x = cxScreen - 1 with size 1 by
    // 1. Location 0 has no rectangle and must leave exactly this position.
    indicator.Place(7, cxScreen, cyScreen);
    indicator.Place(0, cxScreen, cyScreen);
    const SWP swp = PositionOf(indicator.Window());
    EXPECT_EQ(swp.x, cxScreen - 1);
    EXPECT_EQ(swp.y, 0);
    EXPECT_EQ(swp.cx, 1);
    EXPECT_EQ(swp.cy, 1);
}

TEST_F(IndicatorWindowTest, WithoutTheFlagItStartsHidden) {
    // Has to be written before the indicator is constructed, since that is when the profile is
    // read.
    WriteKey("fIndicator", 0);
    IndicatorWindow indicator;
    EXPECT_FALSE(indicator.Enabled());
    EXPECT_FALSE(WinIsWindowVisible(indicator.Window()));
}

// A damaged profile: values of another size are not read, values out of range are brought into it.
struct DamagedCase {
    const char* what;
    ULONG color;
    ULONG width;
    // Number of bytes stored for each of the two keys; 4 is the length that is accepted.
    ULONG size;
    LONG expectedColor;
    LONG expectedWidth;
};

// Widths are clamped to 1 to 9: 10000 becomes 9, and 0xFFFFFFF0, read as the LONG -16, becomes 1.
// Colours are not clamped: 16 is one past CLR_PALEGRAY and falls back to red. In the first two
// rows colour 4 and width 5 would be valid, but their stored length makes both settings take their
// defaults.
constexpr DamagedCase kDamaged[] = {
    {"two-byte values", 4, 5, 2, CLR_RED, 1},
    {"eight-byte values", 4, 5, 8, CLR_RED, 1},
    {"width 0", 4, 0, 4, CLR_GREEN, 1},
    {"width 10000", 4, 10000, 4, CLR_GREEN, 9},
    {"negative width", 4, 0xFFFFFFF0, 4, CLR_GREEN, 1},
    {"colour 16", 16, 3, 4, CLR_RED, 3},
    {"negative colour", 0xFFFFFFFF, 3, 4, CLR_RED, 3},
    {"last colour and width offered", 15, 9, 4, CLR_PALEGRAY, 9},
};

TEST_F(IndicatorWindowTest, DamagedSettingsBecomeSaneValues) {
    for (const DamagedCase& c : kDamaged) {
        SCOPED_TRACE(c.what);
        // Two elements, so that the eight-byte case has initialised memory to write from.
        const ULONG color[2] = {c.color, c.color};
        const ULONG width[2] = {c.width, c.width};
        WriteProfile("clrIndicator", color, c.size);
        WriteProfile("IndicatorWidth", width, c.size);
        // Its destructor writes the settings back at the end of each pass; the next pass
        // overwrites both keys before constructing another.
        IndicatorWindow indicator;
        EXPECT_EQ(indicator.ColorIndex(), c.expectedColor);
        EXPECT_EQ(indicator.Width(), c.expectedWidth);
        // On the right edge the width shows in both x and cx: width 9 gives x = cxScreen - 9.
        indicator.Place(4, cxScreen, cyScreen);
        const SWP swp = PositionOf(indicator.Window());
        EXPECT_EQ(swp.x, cxScreen - c.expectedWidth);
        EXPECT_EQ(swp.cx, c.expectedWidth);
    }
}

TEST_F(IndicatorWindowTest, ApplyHidesOrShowsAndRepaintsInTheNewColourAtOnce) {
    IndicatorWindow indicator;
    indicator.Place(1, cxScreen, cyScreen);
    // Row cyScreen - 1 is the topmost one, the only row that a line of width 1 covers at location
    // 1.
    EXPECT_EQ(ScreenPixel(10, cyScreen - 1), kDefaultColorTable[CLR_RED]);

    indicator.Apply(FALSE, CLR_RED, 1);
    EXPECT_FALSE(WinIsWindowVisible(indicator.Window()));
    EXPECT_NE(ScreenPixel(10, cyScreen - 1), kDefaultColorTable[CLR_RED]);

    indicator.Apply(TRUE, CLR_GREEN, 3);
    EXPECT_TRUE(WinIsWindowVisible(indicator.Window()));
    EXPECT_EQ(ScreenPixel(10, cyScreen - 1), kDefaultColorTable[CLR_GREEN]);
    EXPECT_EQ(indicator.Width(), 3);
    // Apply stores the new width but moves nothing, so the line is still one pixel high until
    // Place is called again.
    EXPECT_EQ(PositionOf(indicator.Window()).cy, 1) << "the width waits for the next layout";

    // Arguments go through the same correction as profile values: colour 99 becomes red and width
    // 0 becomes 1.
    indicator.Apply(TRUE, 99, 0);
    EXPECT_EQ(indicator.ColorIndex(), CLR_RED);
    EXPECT_EQ(indicator.Width(), 1);
}

TEST_F(IndicatorWindowTest, DestructionWritesTheThreeSettings) {
    {
        // The inner block ends the indicator's life before the keys are read, because the
        // destructor does the writing.
        IndicatorWindow indicator;
        indicator.Apply(FALSE, CLR_PALEGRAY, 9);
    }
    EXPECT_EQ(ReadKey("fIndicator"), 0);
    EXPECT_EQ(ReadKey("clrIndicator"), CLR_PALEGRAY);
    EXPECT_EQ(ReadKey("IndicatorWidth"), 9);
}

TEST_F(IndicatorWindowTest, TimerRunsExactlyWhileVisible) {
    IndicatorWindow indicator;
    indicator.Place(2, cxScreen, cyScreen);
    Record(indicator);

    // Five of the eight seconds pass while the indicator is hidden. A timer left running would add
    // five WM_TIMER entries, and one not restarted by ShowOnTop would lose the third tick.
    Seconds(2);
    indicator.Hide();
    Seconds(3);
    indicator.ShowOnTop();
    Seconds(1);
    indicator.Apply(FALSE, CLR_RED, 1);
    Seconds(2);

    // The first parameter of WM_TIMER is the timer's id, that of WM_SHOW the new visibility.
    const MPARAM timer = MPFROMSHORT(1);
    EXPECT_TRUE(testsupport::ExpectSequence(log,
                                            {
                                                {WM_TIMER, kMp1, timer},
                                                {WM_TIMER, kMp1, timer},
                                                {WM_SHOW, kMp1, MPFROMSHORT(FALSE)},
                                                {WM_SHOW, kMp1, MPFROMSHORT(TRUE)},
                                                {WM_TIMER, kMp1, timer},
                                                {WM_SHOW, kMp1, MPFROMSHORT(FALSE)},
                                            },
                                            "two seconds shown, three hidden, one shown, two hidden"));
}

TEST_F(IndicatorWindowTest, AWindowBroughtOnTopCoversTheIndicatorForAtMostOneSecond) {
    IndicatorWindow indicator;
    indicator.Place(2, cxScreen, cyScreen);
    testsupport::RegisterRecorder(hab, log);
    // As wide as the screen and 20 high, so it covers the one-pixel bottom line completely.
    const HWND cover = testsupport::CreateRecorder(HWND_DESKTOP, 1, 0, 0, cxScreen, 20);
    windows.push_back(cover);
    platform::sim::RunUntilIdle();
    // Makes sure the indicator really was covered; otherwise the check after the tick would prove
    // nothing.
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), cover);

    Seconds(1);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), indicator.Window());
}

}  // namespace
}  // namespace taskstest
