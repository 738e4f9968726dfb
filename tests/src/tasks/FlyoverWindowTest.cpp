// Flyover windows and the module's text settings against the real window manager: the settings' defaults,
// damaged values and write-back; the window's size from the font and the text; what it paints on the
// composed screen, in the colours of the moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ProgramExceptionCatcher.h"
#include "SurfacePixels.h"
#include "TasksTest.h"
#include "TextPicture.h"
#include "foundation/AllocationCountdown.h"
#include "foundation/ProgramException.h"
#include "platform/gpi.h"
#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "tasks/FlyoverWindow.h"
#include "tasks/Ini.h"
#include "tasks/TextSettings.h"

namespace taskstest {
namespace {

// The value, 0x8003, has the top bit of a 16-bit number set and still fits the USHORT in which the
// window keeps its id.
constexpr ULONG kId = 3 | 0x8000;
constexpr LONG kX = 100;
constexpr LONG kY = 200;

// The text settings are shared by the whole module, so each test loads them, may change them in
// place, and leaves it to a save to release them. Windows take the font when they are made but the
// colours at each paint, which decides whether a test must change a setting before or after
// construction.
class FlyoverWindowTest : public TasksTest {
  protected:
    void TearDown() override {
        // Saving writes to the profile and releases the font, so it comes before the base class
        // takes its surroundings down. Some tests have already saved by then, so a second save
        // with no font loaded has to work.
        TextSettingsSave();
        TasksTest::TearDown();
    }

    static SWP PositionOf(HWND hwnd) {
        SWP swp{};
        WinQueryWindowPos(hwnd, &swp);
        return swp;
    }

    // The size the window should have, measured on a window of our own in the same font.
    SIZEL ExpectedSize(const char* font, const char* text) {
        const HWND probe = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP,
                                           1, nullptr, nullptr);
        windows.push_back(probe);
        // The font has to be set before the presentation space is taken, or the measurements below
        // would be those of the default font.
        WinSetPresParam(probe, PP_FONTNAMESIZE, static_cast<ULONG>(std::strlen(font) + 1),
                        const_cast<char*>(font));
        const HPS hps = WinGetPS(probe);
        FONTMETRICS metrics{};
        GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
        POINTL box[TXTBOX_COUNT];
        GpiQueryTextBox(hps, static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box);
        WinReleasePS(hps);
        const LONG cxBorder = WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER);
        const LONG cyBorder = WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER);
        // The concatenation point is where a following string would start, so its x is the full
        // advance of the text, trailing blanks included, and 0 for an empty text.
        const LONG textWidth = box[TXTBOX_CONCAT].x;
        // One em is shared by the two sides of the text and a quarter of the em height is added
        // vertically. With an em of 12, a text width of 80 and borders of 1, the width is 12 + 80
        // + 2 = 94; a line height of 16 gives 16 + 3 + 2 = 21.
        return {metrics.lEmInc + textWidth + 2 * cxBorder,
                metrics.lMaxBaselineExt + metrics.lEmHeight / 4 + 2 * cyBorder};
    }

    static void Show(FlyoverWindow& flyover) {
        // The zero width and height are not used, as SWP_SIZE is absent: the window keeps the size
        // it got at construction.
        flyover.SetPosition(kX, kY, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_MOVE);
        platform::sim::RunUntilIdle();
    }

    // Reads the pixels from x0 up to but not including x1, so element i is the pixel at x0 + i.
    // Pending paints are run first, and the composed surface belongs to this function, which
    // destroys it after the last read.
    static std::vector<LONG> ScreenRow(LONG y, LONG x0, LONG x1) {
        platform::sim::RunUntilIdle();
        cairo_surface_t* screen = platform::sim::ComposeScreen();
        std::vector<LONG> row;
        for (LONG x = x0; x < x1; ++x) row.push_back(testsupport::SurfacePixel(screen, x, y));
        cairo_surface_destroy(screen);
        return row;
    }

    std::string StoredFont() {
        const ULONG size = IniQuerySize("textFont");
        // Bytes that the read leaves alone stay '?' and spoil the comparison. The stored zero is
        // part of the result, so callers compare with a string built with an explicit length.
        std::string value(size, '?');
        EXPECT_TRUE(IniRead("textFont", value.data(), size));
        return value;
    }
};

TEST_F(FlyoverWindowTest, EmptyProfileTakesTheSystemColoursAndEightPointHelv) {
    TextSettingsLoad();
    EXPECT_EQ(textSettings.clrBackground, WinQuerySysColor(HWND_DESKTOP, SYSCLR_ENTRYFIELD, 0));
    EXPECT_EQ(textSettings.clrText, WinQuerySysColor(HWND_DESKTOP, SYSCLR_OUTPUTTEXT, 0));
    EXPECT_STREQ(textSettings.textFont, "8.Helv");
    EXPECT_EQ(textSettings.cbTextFont, 7u);
    EXPECT_EQ(textSettings.cxBorder, WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER));

    TextSettingsSave();
    // Saving also ends the loaded state: the font pointer is null until the next load.
    EXPECT_EQ(textSettings.textFont, nullptr);
    // Six characters and the zero make 7 bytes. Defaults are written out too, although nothing was
    // stored before.
    EXPECT_EQ(StoredFont(), std::string("8.Helv", 7));
    LONG rgb = 0;
    EXPECT_TRUE(IniRead("clrBackground", &rgb, sizeof rgb));
    EXPECT_EQ(rgb, WinQuerySysColor(HWND_DESKTOP, SYSCLR_ENTRYFIELD, 0));
}

TEST_F(FlyoverWindowTest, StoredSettingsAreReadAndReplacedFontIsWrittenWithItsLength) {
    const LONG background = 0x102030, text = 0xA0B0C0;
    WriteProfile("clrBackground", &background, sizeof background);
    WriteProfile("clrText", &text, sizeof text);
    // Ten characters and the zero make 11 bytes, the same count that the load must report in
    // cbTextFont.
    WriteProfile("textFont", "10.Tms Rmn", 11);
    TextSettingsLoad();
    EXPECT_EQ(textSettings.clrBackground, background);
    EXPECT_EQ(textSettings.clrText, text);
    EXPECT_STREQ(textSettings.textFont, "10.Tms Rmn");
    EXPECT_EQ(textSettings.cbTextFont, 11u);

    TextSettingsReplaceFont("12.Courier");
    TextSettingsSave();
    EXPECT_EQ(StoredFont(), std::string("12.Courier", 11));
}

// A damaged "textFont": only a zero-terminated, non-empty text of at most kMaxTextFont bytes is kept, up to
// its first zero.
struct DamagedFont {
    const char* what;
    std::string stored;
    // Null stands for the stored text without its last byte, which spares the longest case a
    // second copy.
    const char* expected;
};

TEST_F(FlyoverWindowTest, AFontReplacementThatFindsNoMemoryKeepsTheOldFont) {
    TextSettingsLoad();
    // A count of 1 makes the next allocation fail. The replacement must therefore get its new
    // memory before it gives up the old font, or textFont would no longer be valid when compared
    // below.
    StartAllocationCountdown(1);
    EXPECT_EQ(ProgramExceptionRaisedBy([] { TextSettingsReplaceFont("12.Courier"); }), EXC_OUT_OF_MEMORY);
    // Turned off before anything else runs, since the countdown is not bound to the lambda and
    // later allocations would come under it.
    StartAllocationCountdown(0);
    EXPECT_STREQ(textSettings.textFont, kDefaultTextFont);
    TextSettingsSave();
}

TEST_F(FlyoverWindowTest, DamagedFontTextGivesASaneFont) {
    // A text without a zero is refused, not completed. The early-zero case holds 6 + 65530 = 65536
    // bytes and is refused for its size, although a usable font stands at its start. In
    // "12.Courier" with junk, 10 characters, the zero and 4 more bytes make 15, and the explicit
    // length keeps the junk in the value.
    const DamagedFont cases[] = {
        {"no terminator", std::string("10.Tms Rmn"), "8.Helv"},
        {"64 KiB without a zero", std::string(65536, 'A'), "8.Helv"},
        {"64 KiB with an early zero", std::string("9.Helv") + std::string(65530, '\0'), "8.Helv"},
        {"only the terminator", std::string(1, '\0'), "8.Helv"},
        {"bytes after the terminator", std::string("12.Courier\0junk", 15), "12.Courier"},
        {"longest kept", std::string(kMaxTextFont - 1, 'B') + '\0', nullptr},
    };
    for (const DamagedFont& c : cases) {
        SCOPED_TRACE(c.what);
        WriteProfile("textFont", c.stored.data(), static_cast<ULONG>(c.stored.size()));
        TextSettingsLoad();
        const std::string expected = c.expected ? c.expected : c.stored.substr(0, c.stored.size() - 1);
        EXPECT_EQ(textSettings.textFont, expected);
        EXPECT_EQ(textSettings.cbTextFont, expected.size() + 1);
        // Releases this round's font before the next load. The value it writes to the profile is
        // replaced at the top of the next round.
        TextSettingsSave();
    }
}

TEST_F(FlyoverWindowTest, ColoursOfAnotherSizeTakeTheSystemColours) {
    // One stored value is twice the size of a LONG and the other is 2 bytes long. Neither may be
    // used in part: taking the first LONG of the long one would give 0x112233 instead of the
    // system colour.
    const LONG wide[2] = {0x112233, 0x445566};
    WriteProfile("clrBackground", wide, sizeof wide);
    WriteProfile("clrText", wide, 2);
    TextSettingsLoad();
    EXPECT_EQ(textSettings.clrBackground, WinQuerySysColor(HWND_DESKTOP, SYSCLR_ENTRYFIELD, 0));
    EXPECT_EQ(textSettings.clrText, WinQuerySysColor(HWND_DESKTOP, SYSCLR_OUTPUTTEXT, 0));
}

TEST_F(FlyoverWindowTest, CreatedHiddenOwnedAndSizedToItsTextInTheTextFont) {
    const HWND owner = Frame(FrameShape{});
    struct Case {
        const char* font;
        const char* title;
    };
    for (const Case& c :
         {Case{"8.Helv", "Editor - notes.txt"}, Case{"8.Helv", ""}, Case{"14.Tms Rmn", "Mail"}}) {
        SCOPED_TRACE(std::string(c.font) + " / " + c.title);
        // The font must be stored and loaded before the flyover is made, because the window gets
        // its size from the loaded font during construction.
        WriteProfile("textFont", c.font, static_cast<ULONG>(std::strlen(c.font) + 1));
        TextSettingsLoad();
        FlyoverWindow flyover(owner, c.title, kId);
        const HWND hwnd = flyover.Window();
        EXPECT_FALSE(WinIsWindowVisible(hwnd));
        EXPECT_EQ(WinQueryWindow(hwnd, QW_OWNER), owner);
        EXPECT_EQ(WinQueryWindowUShort(hwnd, QWS_ID), kId);
        const SIZEL expected = ExpectedSize(c.font, c.title);
        const SWP swp = PositionOf(hwnd);
        EXPECT_EQ(swp.cx, expected.cx);
        EXPECT_EQ(swp.cy, expected.cy);
        // The flyover still exists here and goes at the end of the round, so its destructor has to
        // manage without a loaded font.
        TextSettingsSave();
    }
    // Asked after windows have been made, when the class is known to be registered, and answered
    // although all of them are gone.
    CLASSINFO info{};
    ASSERT_TRUE(WinQueryClassInfo(hab, "DravlenText", &info));
    EXPECT_EQ(info.flClassStyle, CS_CLIPSIBLINGS | CS_SAVEBITS | CS_SYNCPAINT | CS_MOVENOTIFY);
}

TEST_F(FlyoverWindowTest, PaintsBorderAndCentredTextInTheColoursOfEachPaint) {
    TextSettingsLoad();
    textSettings.clrBackground = 0x204060;
    textSettings.clrText = 0xF0E000;
    FlyoverWindow flyover(NULLHANDLE, "Wide title WWWW", kId);
    Show(flyover);
    const SWP swp = PositionOf(flyover.Window());

    auto check = [&](LONG background, LONG text) {
        const std::vector<LONG> bottom = ScreenRow(kY, kX, kX + swp.cx);
        // Positions count from the bottom, so kY is the window's lowest row and consists of border
        // alone. The border takes the text colour.
        EXPECT_EQ(bottom.front(), text) << "border";
        EXPECT_EQ(bottom[swp.cx / 2], text) << "border";
        // One row further up only the two ends are border. This counts on a border one pixel
        // thick.
        const std::vector<LONG> inside = ScreenRow(kY + 1, kX, kX + swp.cx);
        EXPECT_EQ(inside.front(), text) << "left border";
        EXPECT_EQ(inside[1], background) << "interior";
        EXPECT_EQ(inside.back(), text) << "right border";
        // The text is smoothed: its pixels are those that differ from the background.
        const std::vector<LONG> middle = ScreenRow(kY + swp.cy / 2, kX + 1, kX + swp.cx - 1);
        const auto isText = [&](LONG rgb) { return rgb != background; };
        // Both results are indexes into the row. In a row of 100 with its rightmost text pixel at
        // 90, the reverse search stops 9 steps in, and 100 - 9 - 1 gives 90 again.
        const long first = std::find_if(middle.begin(), middle.end(), isText) - middle.begin();
        const long last = middle.rend() - std::find_if(middle.rbegin(), middle.rend(), isText) - 1;
        // With no text at all, first equals the row's size and the margins below would mean
        // nothing. A failure leaves only the lambda, so the second check still runs.
        ASSERT_LT(first, static_cast<long>(middle.size())) << "no text drawn";
        // Compares the left margin with the right one; two pixels of slack allow for an odd
        // remainder and for blank space inside the glyphs.
        EXPECT_NEAR(first, static_cast<long>(middle.size()) - 1 - last, 2) << "text centred";
        EXPECT_GT(first, 2);
    };
    check(0x204060, 0xF0E000);

    textSettings.clrBackground = 0xFFFFFF;
    textSettings.clrText = 0x800000;
    // Changing the settings paints nothing by itself. A repaint of the same window must be enough
    // to pick up the new colours.
    WinInvalidateRect(flyover.Window(), nullptr, FALSE);
    check(0xFFFFFF, 0x800000);
}

TEST_F(FlyoverWindowTest, ShowsTitlesOfEveryScriptAsTheTextIsDrawn) {
    TextSettingsLoad();
    for (const char* title : {testsupport::kWorldTitle, testsupport::kArabicTitle}) {
        SCOPED_TRACE(title);
        FlyoverWindow flyover(NULLHANDLE, title, kId);
        Show(flyover);
        testsupport::ExpectWindowShowsText(flyover.Window(), title,
                                           title == testsupport::kWorldTitle
                                               ? testsupport::kWorldTitleProbes
                                               : std::vector<std::string_view>{});
    }
}

}  // namespace
}  // namespace taskstest
