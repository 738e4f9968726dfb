// The Text page: the sample made from the flyovers' text settings, the font dialog started from the
// sample's font string and the string built back from its answer, drops on the sample, and Apply copying
// the sample into the text settings, keeping the stored font when the sample's is unusable.
#include <cstring>
#include <string>

#include "PageTest.h"
#include "SurfacePixels.h"
#include "platform/gpi_fonts.h"
#include "platform/sim.h"
#include "platform/sim_fontdlg.h"
#include "platform/win_presparams.h"
#include "settings/FontString.h"
#include "settings/TextPage.h"
#include "tasks/TextSettings.h"

namespace pagestest {
namespace {

// Every test goes through OpenPage, which fixes the text settings before the page exists, and then
// reads the sample window's own presentation parameters. Drops and the font dialog change the
// sample alone; ApplyPage is the step that carries them into textSettings, so tests look at both
// sides separately.
class TextPageTest : public PageTest {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        // The record of shown dialogs is kept by the simulator, outside the fixture. Tests assert
        // exact counts and read entry 0, so each has to start from an empty record.
        platform::sim::ClearFontDialogs();
    }

    // The settings are written after the bar is made and before the page is, because the page
    // fills its sample from them. The two colours differ, so a swap of text and background would
    // show.
    TextPage& OpenPage(PCSZ font = "8.Helv") {
        MakeBar();
        textSettings.clrText = 0x112233;
        textSettings.clrBackground = 0x445566;
        TextSettingsReplaceFont(font);
        return MakePage<TextPage>();
    }

    // The buffer starts as zeros and the query is offered one byte less than its size, so the
    // result is terminated even if the font is missing or cut; a missing font reads as "".
    // QPF_NOINHERIT keeps an owner's font from passing for the sample's own.
    static std::string SampleFont(const TextPage& page) {
        char font[kFontStringSize] = "";
        WinQueryPresParam(page.Sample(), PP_FONTNAMESIZE, 0, nullptr, sizeof font - 1, font, QPF_NOINHERIT);
        return font;
    }

    static LONG SampleColor(const TextPage& page, ULONG id) {
        // A colour lies in 0 to 0xFFFFFF, so -1 makes a missing parameter fail the comparison
        // instead of reading as black.
        LONG rgb = -1;
        WinQueryPresParam(page.Sample(), id, 0, nullptr, sizeof rgb, &rgb, QPF_NOINHERIT);
        return rgb;
    }

    // Queue the dialog's answer before calling this: the dialog is shown and answered in here, and
    // callers read the sample straight afterwards.
    void PressFont(const TextPage& page) {
        Send(Control(page, IDC_FONT), BM_CLICK, MPFROMLONG(TRUE));
        Settle();
    }
};

TEST(FontStringTest, PointSizeIsTheLeadingNumberAndStylesAreFoundAnywhere) {
    struct Case {
        const char* font;
        LONG points;
        USHORT styles;
    };
    // A string that does not start with a number has size 0, and a number too large is held at
    // 0x7FFF instead of wrapping. The styles add up: the Courier string gives three bits at once.
    for (const Case& c :
         {Case{"10.Tms Rmn.Bold", 10, FATTR_SEL_BOLD}, Case{"8.Helv", 8, 0},
          Case{"Helv.Italic", 0, FATTR_SEL_ITALIC}, Case{"", 0, 0}, Case{"99999999999999.Helv", 0x7FFF, 0},
          Case{"12.Courier.Outline.Strikeout.Underscore", 12,
               FATTR_SEL_OUTLINE | FATTR_SEL_STRIKEOUT | FATTR_SEL_UNDERSCORE}}) {
        SCOPED_TRACE(c.font);
        EXPECT_EQ(FontPointSize(c.font), c.points);
        EXPECT_EQ(FontStyleBits(c.font), c.styles);
    }
}

TEST_F(TextPageTest, TheSampleShowsTheTextSettingsInsideItsFrame) {
    TextPage& page = OpenPage("10.Tms Rmn.Bold");
    EXPECT_EQ(SampleColor(page, PP_FOREGROUNDCOLOR), 0x112233);
    EXPECT_EQ(SampleColor(page, PP_BACKGROUNDCOLOR), 0x445566);
    EXPECT_EQ(SampleFont(page), "10.Tms Rmn.Bold");
    const HWND frame = Control(page, IDC_SAMPLE_FRAME);
    // The owner link runs from the frame to the sample, though on the screen it is the frame that
    // surrounds the sample.
    EXPECT_EQ(WinQueryWindow(frame, QW_OWNER), page.Sample());
    SWP framePos{}, samplePos{};
    WinQueryWindowPos(frame, &framePos);
    WinQueryWindowPos(page.Sample(), &samplePos);
    // The position moves by one border and the size loses two. With a border of 1, a frame at x 10
    // and 100 wide gives a sample at x 11 and 98 wide.
    EXPECT_EQ(samplePos.x, framePos.x + textSettings.cxBorder);
    EXPECT_EQ(samplePos.y, framePos.y + textSettings.cyBorder);
    EXPECT_EQ(samplePos.cx, framePos.cx - 2 * textSettings.cxBorder);
    EXPECT_EQ(samplePos.cy, framePos.cy - 2 * textSettings.cyBorder);
}

// Bold in, 12 points italic out: the dialog starts from the string's size and styles, and the string built
// back names the new size and style only.
TEST_F(TextPageTest, TheFontDialogStartsFromTheSampleFontAndItsAnswerBecomesTheSampleFont) {
    TextPage& page = OpenPage("10.Tms Rmn.Bold");
    // The family stays the same while size and style change, so a string made by adding to the old
    // one would still hold ".Bold" and fail below.
    platform::sim::QueueFontDialogAnswer(
        {.result = DID_OK, .family = "Tms Rmn", .pointSize = 12, .style = FATTR_SEL_ITALIC});
    PressFont(page);

    const auto shown = platform::sim::FontDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].pointSize, 10);
    EXPECT_EQ(shown[0].family, "Tms Rmn");
    EXPECT_TRUE(shown[0].selection & FATTR_SEL_BOLD);
    EXPECT_EQ(shown[0].fl, FNTS_CENTER | FNTS_INITFROMFATTRS);
    EXPECT_EQ(shown[0].owner, page.Window());
    const std::string font = SampleFont(page);
    // Searching backwards from position 0 tests the start only. Start and end are checked apart,
    // which leaves open what may stand between the family and the style.
    EXPECT_EQ(font.rfind("12.Tms Rmn", 0), 0u) << font;
    EXPECT_TRUE(font.ends_with(".Italic")) << font;
    EXPECT_EQ(font.find(".Bold"), std::string::npos) << font;

    ApplyPage(page);
    EXPECT_STREQ(textSettings.textFont, font.c_str());
    // The stored length counts the terminating zero.
    EXPECT_EQ(textSettings.cbTextFont, font.size() + 1);
}

TEST_F(TextPageTest, CancellingTheFontDialogLeavesTheSampleAlone) {
    TextPage& page = OpenPage("10.Tms Rmn.Bold");
    // The cancelled answer names another family and size, so a page that used the answer without
    // looking at the result would show it.
    platform::sim::QueueFontDialogAnswer({.result = DID_CANCEL, .family = "Courier", .pointSize = 14});
    PressFont(page);
    EXPECT_EQ(SampleFont(page), "10.Tms Rmn.Bold");
}

TEST_F(TextPageTest, ApplyStoresExactlyWhatWasDroppedOnTheSample) {
    TextPage& page = OpenPage();
    ASSERT_TRUE(platform::sim::DropColor(page.Sample(), PP_FOREGROUNDCOLOR, 0x00FF7F));
    ASSERT_TRUE(platform::sim::DropColor(page.Sample(), PP_BACKGROUNDCOLOR, 0x202020));
    ASSERT_TRUE(platform::sim::DropFont(page.Sample(), "14.Courier.Bold"));
    Settle();
    // A point near the sample's corner is used, where background is expected and not text. It is
    // mapped to the settings window because the pixel is read from that window's surface.
    POINTL inside{2, 2};
    WinMapWindowPoints(page.Sample(), hwndSettings, &inside, 1);
    EXPECT_EQ(testsupport::WindowPixel(hwndSettings, inside.x, inside.y), 0x202020) << "the sample repainted";
    EXPECT_EQ(textSettings.clrText, 0x112233) << "nothing changes before Apply";

    ApplyPage(page);
    EXPECT_EQ(textSettings.clrText, 0x00FF7F);
    EXPECT_EQ(textSettings.clrBackground, 0x202020);
    EXPECT_STREQ(textSettings.textFont, "14.Courier.Bold");
    // The sizeof counts the zero as well: 15 characters and 1 make 16.
    EXPECT_EQ(textSettings.cbTextFont, sizeof "14.Courier.Bold");
}

// A font string that does not fit the 512-byte buffer, or has no point size, is not stored; one that just
// fits is. The font dialog reads such a string without going past the buffer.
TEST_F(TextPageTest, AnUnusableSampleFontLeavesTheStoredFont) {
    // The longest string that fits: 2 characters, then 509, then the zero make 512 bytes. The "too
    // long" case below has 514 characters and needs 515 bytes.
    const std::string fits = "8." + std::string(kFontStringSize - 3, 'x');
    struct Case {
        const char* name;
        std::string font;
        bool stored;
    };
    TextPage& page = OpenPage("8.Helv");
    for (const Case& c : {Case{"too long", "8." + std::string(kFontStringSize, 'x'), false},
                          Case{"no point size", "Helv.Bold", false}, Case{"just fits", fits, true}}) {
        SCOPED_TRACE(c.name);
        // Each round starts from the default font again, so a font stored by an earlier round
        // cannot pass for the result of this one.
        TextSettingsReplaceFont("8.Helv");
        WinSetPresParam(page.Sample(), PP_FONTNAMESIZE, ULONG(c.font.size() + 1),
                        const_cast<char*>(c.font.c_str()));
        ApplyPage(page);
        EXPECT_STREQ(textSettings.textFont, c.stored ? c.font.c_str() : "8.Helv");
    }
    // The length given is that of the 514 characters alone, without the zero, so the reader cannot
    // count on finding a terminator in the value.
    WinSetPresParam(page.Sample(), PP_FONTNAMESIZE, kFontStringSize + 2,
                    const_cast<char*>(("9." + std::string(kFontStringSize, 'y')).c_str()));
    platform::sim::QueueFontDialogAnswer({.result = DID_CANCEL, .family = ""});
    PressFont(page);
    ASSERT_EQ(platform::sim::FontDialogs().size(), 1u);
    // A size of 9 here would mean that the start of the oversized string had been used; 0 shows
    // that it was dropped as a whole.
    EXPECT_EQ(platform::sim::FontDialogs()[0].pointSize, 0);
}

}  // namespace
}  // namespace pagestest
