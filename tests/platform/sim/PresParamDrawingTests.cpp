// Presentation parameters reaching drawing: colours and fonts dropped from the palettes, inherited by
// children, and the presentation spaces of windows taking them up.
#include <cstring>

#include "SimScreenTest.h"

namespace simtest {
namespace {

class PresParamDrawing : public SimScreenTest {};

// The width of a text in a fresh presentation space of the window.
LONG TextWidth(HWND hwnd, const char* text) {
    // A new presentation space for each measurement, so that it starts with the font the window
    // has now.
    HPS hps = WinGetPS(hwnd);
    RECTL rect{0, 0, 0x7FFF, 0x7FFF};
    // DT_QUERYEXTENT draws nothing; it replaces the rectangle with the extent of the text. The
    // rectangle starts out huge so that it does not limit the result.
    WinDrawText(hps, -1, text, &rect, 0, 0, DT_QUERYEXTENT);
    WinReleasePS(hps);
    return rect.xRight - rect.xLeft;
}

TEST_F(PresParamDrawing, DroppedColourRepaintsTheWindowAndTheChildrenThatInheritIt) {
    // Both fill themselves with CLR_DEFAULT: the background colour of their presentation parameters.
    const HWND parent = CreateFilled(100, 100, 200, 200, CLR_DEFAULT);
    ASSERT_NE(CreateFilled(10, 10, 50, 50, CLR_DEFAULT, parent), NULLHANDLE);
    const HWND own = CreateFilled(100, 10, 50, 50, CLR_DEFAULT, parent);
    const LONG window = WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOW, 0) & 0xFFFFFF;
    const LONG system = SYSCLR_WINDOW;
    // Gives this child a background of its own before the drop, as the counterexample to the
    // sibling that inherits.
    ASSERT_TRUE(WinSetPresParam(own, PP_BACKGROUNDCOLORINDEX, sizeof system, const_cast<LONG*>(&system)));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    ASSERT_TRUE(CaptureScreen());
    // (250, 250) lies in the parent but outside both children, which cover 110 to 159 and 200 to
    // 249 across and 110 to 159 upwards.
    EXPECT_EQ(Pixel(250, 250), kDefaultColorTable[CLR_BACKGROUND]) << "no colour of its own";

    // Only the parent gets the colour, and the test invalidates nothing itself: the repainting of
    // the parent and the inheriting child must follow from the drop.
    ASSERT_TRUE(platform::sim::DropColor(parent, PP_BACKGROUNDCOLOR, 0x336699));
    ASSERT_TRUE(platform::sim::RunUntilIdle());
    ASSERT_TRUE(CaptureScreen());
    EXPECT_EQ(Pixel(250, 250), 0x336699) << "parent";
    EXPECT_EQ(Pixel(115, 115), 0x336699) << "child inheriting";
    EXPECT_EQ(Pixel(215, 115), window) << "child with its own system colour index";
}

TEST_F(PresParamDrawing, DroppedFontReachesThePresentationSpaceOfTheWindowAndItsChild) {
    const HWND parent = CreateFilled(0, 0, 300, 100, CLR_DEFAULT);
    const HWND child = CreateFilled(0, 0, 100, 50, CLR_DEFAULT, parent);
    const char* text = "Sample text";
    LONG previous = 0;
    for (const char* font : {"8.Helv", "12.Helv", "24.Helv"}) {
        ASSERT_TRUE(platform::sim::DropFont(parent, font));
        const LONG width = TextWidth(parent, text);
        // The sizes rise, so each width must exceed the last. Starting from 0 also rules out an
        // empty measurement for the first font.
        EXPECT_GT(width, previous) << font;
        EXPECT_EQ(TextWidth(child, text), width) << font << " inherited by the child";
        previous = width;
    }
    char stored[16] = {};
    // QPF_NOINHERIT limits the query to the parent's own parameters, so the font must be stored on
    // the window it was dropped on. The last drop has replaced the earlier two.
    WinQueryPresParam(parent, PP_FONTNAMESIZE, 0, nullptr, sizeof stored, stored, QPF_NOINHERIT);
    EXPECT_STREQ(stored, "24.Helv");
}

TEST_F(PresParamDrawing, PaletteDropsOnlyColoursAndFontsOnWindows) {
    const HWND w = CreateFilled(0, 0, 10, 10, CLR_DEFAULT);
    // The window is valid, so it is the parameter that is refused: a colour index is not something
    // the palette drops, unlike the RGB colour used above.
    EXPECT_FALSE(platform::sim::DropColor(w, PP_FOREGROUNDCOLORINDEX, CLR_RED));
    // ERRORIDERROR strips the severity from the error value, leaving the code to compare.
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_INVALID_PARAMETERS);
    WinDestroyWindow(w);
    EXPECT_FALSE(platform::sim::DropFont(w, "10.Helv"));
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab)), PMERR_INVALID_HWND);
}

}  // namespace
}  // namespace simtest
