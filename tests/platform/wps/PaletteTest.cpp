// The colour and font palettes of the object desktop: drags of their items with the mouse onto windows,
// which get the item as a presentation parameter; drops that change nothing; clicks that select; the
// palettes as they are drawn; and the desktop objects that open them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "PlatformSignals.h"
#include "QueueTest.h"
#include "SurfacePixels.h"
#include "TestPictures.h"
#include "platform/gpi_pointers.h"
#include "platform/gpi_surface.h"
#include "platform/win_input.h"
#include "platform/win_presparams.h"
#include "platform/win_system.h"
#include "platform/wps.h"
#include "platform/wps_desktop.h"

namespace {

using testsupport::ExpectSequence;
using testsupport::kMp1;
using testsupport::kPosted;
using testsupport::kWindow;

// Items of the colour palette: the first row starts white, light grey, grey, black, red.
constexpr ULONG kWhiteSwatch = 0;
constexpr ULONG kRedSwatch = 4;
constexpr ULONG kBlueSwatch = 6;
// Colours are 0xRRGGBB. Both the presentation parameter and the painted pixel are compared with
// these values.
constexpr LONG kRed = 0xFF0000;
constexpr LONG kBlue = 0x0000FF;
// Items of the font palette.
constexpr ULONG kHelv8 = 0;
constexpr ULONG kTmsRmn10 = 6;
// Must name the item at index kTmsRmn10: the font test drags that item and compares the target's
// own font with this text, character for character.
constexpr char kTmsRmn10Name[] = "10.Tms Rmn";

constexpr UCHAR kCtrlScanCode = 0x1D;
// The drag pointer's badge: a square whose middle is 20 pixels right of and 12 up from its lower-left
// corner.
constexpr LONG kBadgeX = 20;
constexpr LONG kBadgeY = 12;

// A colour or a font dropped on a window that inherits from nobody.
const MPARAM kBackground = MPFROMLONG(PP_BACKGROUNDCOLOR);
// These are const and not constexpr because MPFROMLONG casts a number to a pointer, which a
// constant expression may not do.
const MPARAM kForeground = MPFROMLONG(PP_FOREGROUNDCOLOR);
const MPARAM kFont = MPFROMLONG(PP_FONTNAMESIZE);

// Each test starts with the object desktop running, both palettes open and one recording window as
// the drop target. The inherited log holds what the recorder windows receive, so an empty expected
// sequence means that a drag never reached them.
class PaletteTest : public testsupport::RecordingTest<> {
  protected:
    void SetUp() override {
        RecordingTest::SetUp();
        desktop = platform::wps::StartObjectDesktop();
        target = testsupport::CreateRecorder(HWND_DESKTOP, 1, 300, 200, 200, 150);
        colors = platform::wps::OpenColorPalette();
        fonts = platform::wps::OpenFontPalette();
        ASSERT_NE(colors, NULLHANDLE);
        ASSERT_NE(fonts, NULLHANDLE);
        // Messages left over from creating the windows are dispatched before the log is cleared;
        // otherwise they would turn up in a test's expected sequence.
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        log.Clear();
    }
    void TearDown() override {
        platform::wps::StopObjectDesktop();
        WinDestroyWindow(target);
        RecordingTest::TearDown();
    }

    // Gives screen coordinates, ready for MovePointer. It uses EXPECT_TRUE because a fatal
    // assertion can return only from a void function, so a failed lookup is reported and the
    // caller goes on.
    static POINTL Center(HWND palette, ULONG item) {
        POINTL at{};
        EXPECT_TRUE(platform::wps::PaletteItemCenter(palette, item, &at));
        return at;
    }
    // Follows from the rectangle in SetUp: 300 + 200 / 2 = 400 and 200 + 150 / 2 = 275. Change
    // both together.
    POINTL TargetCenter() const { return POINTL{400, 275}; }

    // Presses button 1 at `from`, moves the pointer to `to` and releases it there, with Ctrl held when
    // asked.
    static void Drag(POINTL from, POINTL to, bool ctrl = false) {
        platform::sim::MovePointer(from.x, from.y);
        platform::sim::PressButton(1);
        // The press is handled before the pointer moves, so the palette sees the button go down
        // over the item and the move as a separate event.
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        platform::sim::MovePointer(to.x, to.y);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        // Ctrl goes down only after the whole move, so what the drop does depends on the key state
        // at the release and not on the state at the start of the drag.
        if (ctrl) platform::sim::PressKey(kCtrlScanCode, VK_CTRL);
        platform::sim::ReleaseButton(1);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        // Ctrl stays down until the release has been dispatched; letting go earlier could turn the
        // drop into a plain one.
        if (ctrl) platform::sim::ReleaseKey(kCtrlScanCode, VK_CTRL);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
    }

    // QPF_NOINHERIT keeps a colour set on a parent or owner from counting. The result is -1 when
    // the window has none of its own, which no 0xRRGGBB value can equal.
    static LONG OwnColor(HWND hwnd, ULONG id) {
        LONG value = -1;
        return WinQueryPresParam(hwnd, id, 0, nullptr, sizeof value, &value, QPF_NOINHERIT) ? value : -1;
    }
    // Empty when the window has no font of its own; inherited fonts don't count here either.
    static std::string OwnFont(HWND hwnd) {
        char font[64] = {};
        return WinQueryPresParam(hwnd, PP_FONTNAMESIZE, 0, nullptr, sizeof font, font, QPF_NOINHERIT) ? font
                                                                                                      : "";
    }
    // The palette's items live in the client window, which also takes the mouse capture, so checks
    // on the palette's body look here and not at the frame.
    static HWND Client(HWND palette) { return WinWindowFromID(palette, FID_CLIENT); }

    HWND desktop = NULLHANDLE;
    HWND target = NULLHANDLE;
    // These two handles are the palettes opened in SetUp. A test that closes them and opens new
    // ones must ask ColorPaletteWindow or FontPaletteWindow instead.
    HWND colors = NULLHANDLE;
    HWND fonts = NULLHANDLE;
};

TEST_F(PaletteTest, ColorDraggedOntoAWindowBecomesItsBackgroundOrWithCtrlItsForeground) {
    struct Case {
        const char* what;
        ULONG swatch;
        bool ctrl;
        MPARAM id;
        LONG expected;
    } cases[] = {
        {"plain drop", kRedSwatch, false, kBackground, kRed},
        {"Ctrl held at the release", kBlueSwatch, true, kForeground, kBlue},
    };
    // Both cases drop on the same target and their order matters: the red background from the
    // first must still be there after the blue foreground of the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(Center(colors, c.swatch), TargetCenter(), c.ctrl);
        EXPECT_TRUE(ExpectSequence(log,
                                   {{WM_PRESPARAMCHANGED, kWindow | kMp1, c.id, nullptr, target},
                                    {WM_PAINT, kPosted | kWindow, nullptr, nullptr, target}},
                                   "a swatch dragged from the palette and released over the window"));
        EXPECT_EQ(OwnColor(target, ULONG(LONGFROMMP(c.id))), c.expected);
    }
    EXPECT_EQ(OwnColor(target, PP_BACKGROUNDCOLOR), kRed) << "the Ctrl drop left the background alone";
}

TEST_F(PaletteTest, FontDraggedOntoAWindowBecomesItsFont) {
    Drag(Center(fonts, kTmsRmn10), TargetCenter());
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_PRESPARAMCHANGED, kWindow | kMp1, kFont, nullptr, target},
                                {WM_PAINT, kPosted | kWindow, nullptr, nullptr, target}},
                               "a font dragged from the palette and released over the window"));
    EXPECT_EQ(OwnFont(target), kTmsRmn10Name);
}

TEST_F(PaletteTest, DropOnAChildReachesTheChild) {
    const HWND child = testsupport::CreateRecorder(target, 2, 10, 10, 50, 50);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // Drops the messages that creating the child caused, leaving only those of the drag.
    log.Clear();
    // The child covers 310 to 360 by 210 to 260 on the screen, so 330, 230 is inside it and also
    // inside its parent.
    Drag(Center(colors, kRedSwatch), POINTL{300 + 30, 200 + 30});
    EXPECT_TRUE(ExpectSequence(log,
                               {{WM_PRESPARAMCHANGED, kWindow | kMp1, kBackground, nullptr, child},
                                {WM_PAINT, kPosted | kWindow, nullptr, nullptr, child}},
                               "a swatch released over a child window"));
    // Only the child under the pointer takes the colour; its parent must not get a copy.
    EXPECT_EQ(OwnColor(target, PP_BACKGROUNDCOLOR), -1);
}

TEST_F(PaletteTest, DropOnThePaletteOrTheDesktopChangesNothing) {
    const POINTL bareDesktop{250, 600};
    struct Case {
        const char* what;
        POINTL at;
        HWND unchanged;
    } cases[] = {
        {"on another swatch of the same palette", Center(colors, kWhiteSwatch), Client(colors)},
        {"on the palette's title bar",
         POINTL{Center(colors, kWhiteSwatch).x, Center(colors, kWhiteSwatch).y + 30}, colors},
        {"on the other palette", Center(fonts, kHelv8), Client(fonts)},
        {"on the object desktop", bareDesktop, desktop},
    };
    // Every drag starts at the red swatch, so a wrongly accepted drop would leave a background
    // colour behind. The window checked is the one under the release point: the client for a drop
    // among the items, the frame for the title bar.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(Center(colors, kRedSwatch), c.at);
        EXPECT_EQ(OwnColor(c.unchanged, PP_BACKGROUNDCOLOR), -1);
    }
    EXPECT_EQ(OwnColor(Client(fonts), PP_BACKGROUNDCOLOR), -1);
    EXPECT_TRUE(ExpectSequence(log, {}, "drops beside the target"));

    // With the object desktop gone, a release at the same point falls on HWND_DESKTOP itself.
    // TearDown stops the desktop a second time, so that call has to work when it is already
    // stopped.
    platform::wps::StopObjectDesktop();
    ASSERT_NE(platform::wps::OpenColorPalette(), NULLHANDLE) << "opens on this thread without the desktop";
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    Drag(Center(platform::wps::ColorPaletteWindow(), kRedSwatch), bareDesktop);
    EXPECT_EQ(OwnColor(HWND_DESKTOP, PP_BACKGROUNDCOLOR), -1) << "on the bare desktop";
}

TEST_F(PaletteTest, PressAndReleaseWithoutMovingSelectsAndDropsNothing) {
    const POINTL swatch = Center(colors, kRedSwatch);
    EXPECT_EQ(platform::wps::PaletteSelection(colors), -1);
    // A shake smaller than a drag start.
    Drag(swatch, POINTL{swatch.x + 2, swatch.y - 2});
    EXPECT_EQ(platform::wps::PaletteSelection(colors), LONG(kRedSwatch));
    EXPECT_EQ(OwnColor(Client(colors), PP_BACKGROUNDCOLOR), -1);
    // The press takes the capture even when no drag follows, so the release has to give it back.
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);

    Drag(Center(fonts, kTmsRmn10), Center(fonts, kTmsRmn10));
    EXPECT_EQ(platform::wps::PaletteSelection(fonts), LONG(kTmsRmn10));
    EXPECT_EQ(OwnFont(Client(fonts)), "");
    EXPECT_TRUE(ExpectSequence(log, {}, "clicks on palette items"));
}

// Goes through the steps of Drag one by one, because the capture and the pointer have to be looked
// at between the press and the release.
TEST_F(PaletteTest, DragCapturesThePointerAndShowsTheItem) {
    const POINTL swatch = Center(colors, kBlueSwatch);
    platform::sim::MovePointer(swatch.x, swatch.y);
    platform::sim::PressButton(1);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // The capture is taken at the press, before any movement, so moves outside the palette still
    // reach it.
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), Client(colors));
    platform::sim::MovePointer(TargetCenter().x, TargetCenter().y);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // FALSE asks for the system's own pointer and not a copy, so its handle can be compared with
    // the current pointer here and after the release.
    const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    const HPOINTER dragging = WinQueryPointer(HWND_DESKTOP);
    ASSERT_NE(dragging, arrow);
    EXPECT_EQ(testsupport::SurfacePixel(platform::QueryPointerImage(dragging, false), kBadgeX, kBadgeY),
              kBlue);
    EXPECT_TRUE(platform::sim::WriteScreenPng(testsupport::PicturePath("palette-drag.png").c_str(), true));
    // The pointer is over the target by now, but the capture sends the mouse messages to the
    // palette, so the target must have recorded nothing.
    EXPECT_TRUE(ExpectSequence(log, {}, "the drag passes over the window before the release"));

    platform::sim::ReleaseButton(1);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow);
    EXPECT_EQ(OwnColor(target, PP_BACKGROUNDCOLOR), kBlue);
}

TEST_F(PaletteTest, PalettesDrawTheirItemsAndTheSelection) {
    SWP colorsPos{};
    WinQueryWindowPos(colors, &colorsPos);
    const POINTL red = Center(colors, kRedSwatch);
    // Center gives screen coordinates while WindowPixel counts from the window's own corner, so
    // the frame's position is subtracted first.
    EXPECT_EQ(testsupport::WindowPixel(colors, red.x - colorsPos.x, red.y - colorsPos.y), kRed);

    SWP fontsPos{};
    WinQueryWindowPos(fonts, &fontsPos);
    const POINTL row = Center(fonts, kTmsRmn10);
    // The row's left edge, before its text starts.
    auto rowEdge = [&] {
        return testsupport::WindowPixel(fonts, row.x - fontsPos.x - 88, row.y - fontsPos.y);
    };
    const LONG highlight = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HILITEBACKGROUND, 0);
    // Sampled before and after the click, so the highlight is shown to come from the selection and
    // not from the way the row is always drawn.
    EXPECT_NE(rowEdge(), highlight);
    // A drag of no length is a click, which selects the row.
    Drag(row, row);
    EXPECT_EQ(rowEdge(), highlight);

    platform::sim::MovePointer(0, 0);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    EXPECT_TRUE(platform::sim::WriteWindowPng(colors, testsupport::PicturePath("color-palette.png").c_str()));
    EXPECT_TRUE(platform::sim::WriteWindowPng(fonts, testsupport::PicturePath("font-palette.png").c_str()));
}

TEST_F(PaletteTest, OpenedFromAnotherThreadThePaletteRunsOnTheDesktopThread) {
    // Without this the call on the other thread would find a palette already open and would not
    // show which thread creates it.
    platform::wps::ClosePalettes();
    HWND opened = NULLHANDLE;
    std::thread other([&opened] {
        const HAB otherHab = WinInitialize(0);
        // The thread gets its own message queue because Presentation Manager expects one of a
        // thread that sends messages to windows.
        const HMQ otherHmq = WinCreateMsgQueue(otherHab, 0);
        opened = platform::wps::OpenFontPalette();
        WinDestroyMsgQueue(otherHmq);
        WinTerminate(otherHab);
    });
    // The open request is served by this thread, so it waits for the request and dispatches it
    // before joining. Joining first would leave each thread waiting for the other.
    testsupport::AwaitSentMessage(hmq);
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    // `opened` is written by the other thread without a lock, so it may be read only after the
    // join.
    other.join();
    ASSERT_NE(opened, NULLHANDLE);
    EXPECT_EQ(opened, platform::wps::FontPaletteWindow());
    // The anchor block belongs to the thread that created the window; here it must be the
    // fixture's thread, not the caller's.
    EXPECT_EQ(WinQueryAnchorBlock(opened), hab);
}

TEST_F(PaletteTest, DesktopObjectsOpenThePalettes) {
    platform::wps::ClosePalettes();
    const platform::wps::PaletteObjects objects = platform::wps::CreatePaletteObjects();
    struct Case {
        WPObject* object;
        const char* title;
        // A function and not a handle, because the window doesn't exist until the object is
        // opened.
        HWND (*window)();
    } cases[] = {
        {objects.color, "Color Palette", platform::wps::ColorPaletteWindow},
        {objects.font, "Font Palette", platform::wps::FontPaletteWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_STREQ(wpQueryTitle(c.object), c.title);
        POINTL icon{};
        ASSERT_TRUE(platform::wps::ObjectIconCenter(c.object, &icon));
        // In the second pass this also shows that opening the colour palette did not open the font
        // palette.
        EXPECT_EQ(c.window(), NULLHANDLE);
        platform::sim::MovePointer(icon.x, icon.y);
        // The two clicks are made with nothing dispatched in between, so they count as the double
        // click that opens an object.
        platform::sim::Click(1);
        platform::sim::Click(1);
        ASSERT_TRUE(platform::sim::RunUntilIdle());
        ASSERT_NE(c.window(), NULLHANDLE);
        EXPECT_TRUE(WinIsWindowVisible(c.window()));
        wpDelete(c.object);
    }
}

}  // namespace
