// Text in every script: characters the platform's font lacks come from an installed font that has them,
// scripts that join or reorder are shaped, and a window shows such a title as the text is drawn.
#include <cstring>
#include <string>

#include "QueueTest.h"
#include "SurfaceFixture.h"
#include "TextPicture.h"

namespace {

using testsupport::DrawnText;
using testsupport::Picture;
using testsupport::TextWidth;

using testsupport::kArabicTitle;
using testsupport::kWorldTitle;

constexpr char kMoreScripts[] = "Emoji 😀 देवनागरी";
constexpr char kBeh[] = "ب";
constexpr char kFourBehs[] = "بببب";
constexpr char kNoFontHasIt[] = "\xcd\xb8";  // U+0378, not assigned

const char* const kFonts[] = {"8.Helv", "10.Tms Rmn", "12.Courier", "24.Helv.Bold"};

TEST(GpiScript, ACharacterNoFontHasIsDrawnAsABox) {
    for (const char* font : kFonts) {
        SCOPED_TRACE(font);
        const Picture box = DrawnText(font, kNoFontHasIt, RGB_BLACK, RGB_WHITE);
        EXPECT_TRUE(testsupport::IsMissingGlyphBox(box, 0, box.Width(), RGB_WHITE));
    }
}

TEST(GpiScript, EveryCharacterOfATitleComesFromAFontThatHasIt) {
    for (const char* font : kFonts) {
        testsupport::ExpectGlyphsDrawn(font, kWorldTitle, {"Ü", "本", "語", "✓", "Ελ", "Ки"});
        testsupport::ExpectGlyphsDrawn(font, kMoreScripts, {"😀", "दे"});
    }
}

TEST(GpiScript, ArabicLettersJoinIntoTheirConnectedForms) {
    for (const char* font : kFonts) {
        SCOPED_TRACE(font);
        // Joined, a beh is a short tooth on the baseline; alone, it is a wide bowl (a fixed-pitch font
        // gives every form one cell).
        if (std::strstr(font, "Courier") == nullptr) {
            EXPECT_LT(TextWidth(font, kFourBehs), 3 * TextWidth(font, kBeh));
        }
        const Picture word = DrawnText(font, kFourBehs, RGB_BLACK, RGB_WHITE);
        LONG first = 0, last = word.Width() - 1;
        while (first < last && !testsupport::HasInk(word, first, first + 1, RGB_WHITE)) ++first;
        while (last > first && !testsupport::HasInk(word, last, last + 1, RGB_WHITE)) --last;
        for (LONG x = first; x <= last; ++x) {
            EXPECT_TRUE(testsupport::HasInk(word, x, x + 1, RGB_WHITE)) << "a gap between letters at " << x;
        }
    }
}

TEST(GpiScript, LatinTextKeepsTheWidthOfItsCharactersAddedUp) {
    // No kerning pair and no ligature changes where a character of a control's text lies.
    for (const char* font : kFonts) {
        SCOPED_TRACE(font);
        const std::string text = "AVAWAY To. fi fl ffi";
        LONG sum = 0;
        for (char c : text) sum += TextWidth(font, std::string(1, c));
        EXPECT_EQ(TextWidth(font, text), sum);
    }
}

constexpr char kWorldTitledClass[] = "GpiTitled";
constexpr char kWindowFont[] = "9.Helv";

// Draws its window text black on white along its bottom edge.
MRESULT PaintTitle(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    char title[128] = "";
    WinQueryWindowText(hwnd, sizeof title, title);
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    platform::SetPSFont(hps, kWindowFont);
    RECTL all;
    WinQueryWindowRect(hwnd, &all);
    WinDrawText(hps, -1, title, &all, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_BOTTOM | DT_ERASERECT);
    WinEndPaint(hps);
    return nullptr;
}

using GpiScriptWindow = testsupport::QueueTest<>;

TEST_F(GpiScriptWindow, AWindowShowsTitlesOfEveryScriptAsTheyAreDrawn) {
    ASSERT_TRUE(WinRegisterClass(hab, kWorldTitledClass, PaintTitle, 0, 0));
    for (const char* title : {kWorldTitle, kArabicTitle}) {
        SCOPED_TRACE(title);
        const HWND hwnd = WinCreateWindow(HWND_DESKTOP, kWorldTitledClass, title, WS_VISIBLE, 50, 50, 300, 40,
                                          NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
        ASSERT_NE(hwnd, NULLHANDLE);
        WinUpdateWindow(hwnd);
        cairo_surface_t* surface = platform::QueryWindowSurface(hwnd);
        const Picture shown = Picture::Of(surface, RECTL{0, 0, 300, 40});
        cairo_surface_destroy(surface);
        const Picture text = DrawnText(kWindowFont, title, RGB_BLACK, RGB_WHITE);
        EXPECT_TRUE(shown.FindInk(text, RGB_WHITE).has_value());
        testsupport::ExpectNoMissingGlyphBoxes(text, RGB_WHITE);
        WinDestroyWindow(hwnd);
    }
    testsupport::ExpectGlyphsDrawn(kWindowFont, kWorldTitle, testsupport::kWorldTitleProbes);
}

}  // namespace
