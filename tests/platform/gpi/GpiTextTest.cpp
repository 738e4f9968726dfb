// WinDrawText: where text lands, its extent, alignment, word breaks, mnemonics and font styles.
#include "SurfaceFixture.h"

namespace {

using GpiText = SurfaceFixture;

bool Inside(const RECTL& inner, const RECTL& outer) {
    return inner.xLeft >= outer.xLeft && inner.yBottom >= outer.yBottom && inner.xRight <= outer.xRight &&
           inner.yTop <= outer.yTop;
}

TEST_F(GpiText, QueryExtentDrawsNothingAndBoundsTheDrawnText) {
    const RECTL area{10, 10, 190, 90};
    RECTL extent = area;
    ASSERT_EQ(WinDrawText(hps_, -1, "Hello, World", &extent, CLR_NEUTRAL, CLR_BACKGROUND, DT_QUERYEXTENT),
              12);
    EXPECT_EQ(InkBox(), (RECTL{0, 0, 0, 0}));
    EXPECT_EQ(extent.xLeft, area.xLeft);
    EXPECT_EQ(extent.yTop, area.yTop);
    EXPECT_GT(extent.xRight - extent.xLeft, 40);

    RECTL drawn = area;
    ASSERT_EQ(WinDrawText(hps_, -1, "Hello, World", &drawn, CLR_NEUTRAL, CLR_BACKGROUND, DT_LEFT | DT_TOP),
              12);
    RECTL ink = InkBox();
    EXPECT_TRUE(Inside(ink, extent)) << ink.xLeft << "," << ink.yBottom << " " << ink.xRight << ","
                                     << ink.yTop;
    EXPECT_GT(ink.xRight - ink.xLeft, (extent.xRight - extent.xLeft) * 3 / 4);
    EXPECT_EQ(drawn, area);
}

TEST_F(GpiText, FlyoverMeasureOfEmptyTitleIsZeroWide) {
    RECTL extent{0, 0, 0x7FFF, 0x7FFF};
    EXPECT_EQ(WinDrawText(hps_, 0, "", &extent, 0, 0, DT_QUERYEXTENT), 0);
    EXPECT_EQ(extent.xRight - extent.xLeft, 0);
}

TEST_F(GpiText, CentredTextLandsInTheMiddle) {
    const RECTL area{0, 0, kWidth, kHeight};
    RECTL extent = area;
    WinDrawText(hps_, -1, "Sample", &extent, 0, 0, DT_QUERYEXTENT | DT_CENTER | DT_VCENTER);
    EXPECT_NEAR((extent.xLeft + extent.xRight) / 2, kWidth / 2, 1);
    EXPECT_NEAR((extent.yBottom + extent.yTop) / 2, kHeight / 2, 1);

    RECTL rcl = area;
    WinDrawText(hps_, -1, "Sample", &rcl, CLR_RED, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
    RECTL ink = InkBox();
    EXPECT_TRUE(Inside(ink, extent));
    EXPECT_NEAR((ink.xLeft + ink.xRight) / 2, kWidth / 2, 3);
}

TEST_F(GpiText, AlignmentFlagsPlaceTheExtent) {
    const RECTL area{20, 20, 180, 80};
    struct Case {
        ULONG flags;
        bool right;
        bool bottom;
    };
    for (Case c : {Case{DT_LEFT | DT_TOP, false, false}, Case{DT_RIGHT | DT_BOTTOM, true, true}}) {
        RECTL extent = area;
        WinDrawText(hps_, -1, "Edge", &extent, 0, 0, c.flags | DT_QUERYEXTENT);
        EXPECT_EQ(c.right ? extent.xRight : extent.xLeft, c.right ? area.xRight : area.xLeft);
        EXPECT_EQ(c.bottom ? extent.yBottom : extent.yTop, c.bottom ? area.yBottom : area.yTop);
    }
}

TEST_F(GpiText, TextIsDrawnInTheForegroundColourOnly) {
    ASSERT_TRUE(GpiCreateLogColorTable(hps_, 0, LCOLF_RGB, 0, 0, nullptr));
    ASSERT_TRUE(platform::SetPSFont(hps_, "24.Helv.Bold"));  // stems wide enough to cover whole pixels
    RECTL rcl{0, 0, kWidth, kHeight};
    WinDrawText(hps_, -1, "IIII", &rcl, RGB_BLUE, RGB_RED, DT_CENTER | DT_VCENTER);
    RECTL ink = InkBox();
    bool sawBlue = false;
    for (int x = ink.xLeft; x < ink.xRight; ++x) {
        for (int y = ink.yBottom; y < ink.yTop; ++y) sawBlue |= PixelAt(x, y) == RGB_BLUE;
    }
    EXPECT_TRUE(sawBlue);
    EXPECT_EQ(PixelAt(0, 0), RGB_WHITE);
}

TEST_F(GpiText, EraseRectFillsTheRectangleWithTheBackground) {
    RECTL rcl{10, 10, 50, 50};
    WinDrawText(hps_, -1, "x", &rcl, CLR_NEUTRAL, CLR_YELLOW, DT_ERASERECT);
    EXPECT_EQ(PixelAt(49, 10), RGB_YELLOW);
    EXPECT_EQ(PixelAt(50, 10), RGB_WHITE);
}

TEST_F(GpiText, TextIsClippedToItsRectangle) {
    RECTL rcl{0, 0, 12, kHeight};
    WinDrawText(hps_, -1, "A long text that overflows", &rcl, CLR_NEUTRAL, 0, DT_VCENTER);
    EXPECT_LE(InkBox().xRight, 12);
}

TEST_F(GpiText, WordBreakDrawsTheWordsThatFit) {
    const char* text = "one two three four";
    RECTL whole{0, 0, 0x7FFF, 100};
    WinDrawText(hps_, -1, "one two", &whole, 0, 0, DT_QUERYEXTENT);
    RECTL narrow{0, 0, whole.xRight + 2, 100};
    EXPECT_EQ(WinDrawText(hps_, -1, text, &narrow, CLR_NEUTRAL, 0, DT_WORDBREAK), 8);  // "one two " consumed
    RECTL tiny{0, 0, 3, 100};
    EXPECT_EQ(WinDrawText(hps_, -1, text, &tiny, CLR_NEUTRAL, 0, DT_WORDBREAK | DT_QUERYEXTENT), 4);
    RECTL wide{0, 0, kWidth, 100};
    EXPECT_EQ(WinDrawText(hps_, -1, text, &wide, CLR_NEUTRAL, 0, DT_WORDBREAK | DT_QUERYEXTENT), 18);
}

TEST_F(GpiText, LineEndsAtLineFeed) {
    RECTL rcl{0, 0, kWidth, kHeight};
    EXPECT_EQ(WinDrawText(hps_, -1, "first\nsecond", &rcl, 0, 0, DT_QUERYEXTENT), 6);
    rcl = RECTL{0, 0, kWidth, kHeight};
    EXPECT_EQ(WinDrawText(hps_, -1, "first\r\nsecond", &rcl, 0, 0, DT_QUERYEXTENT), 7);
}

TEST_F(GpiText, MnemonicMarkerIsNotDrawnButItsCharacterIsUnderlined) {
    RECTL plain{0, 0, kWidth, kHeight}, marked{0, 0, kWidth, kHeight};
    WinDrawText(hps_, -1, "Close", &plain, 0, 0, DT_QUERYEXTENT);
    EXPECT_EQ(WinDrawText(hps_, -1, "~Close", &marked, 0, 0, DT_QUERYEXTENT | DT_MNEMONIC), 6);
    EXPECT_EQ(marked.xRight - marked.xLeft, plain.xRight - plain.xLeft);

    RECTL rcl{0, 0, kWidth, kHeight};
    WinDrawText(hps_, -1, "~Close", &rcl, CLR_NEUTRAL, 0, DT_MNEMONIC);
    RECTL withLine = InkBox();
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    rcl = RECTL{0, 0, kWidth, kHeight};
    WinDrawText(hps_, -1, "Close", &rcl, CLR_NEUTRAL, 0, 0);
    RECTL withoutLine = InkBox();
    EXPECT_LE(withLine.yBottom, withoutLine.yBottom);
    EXPECT_EQ(withLine.xLeft, withoutLine.xLeft);
}

TEST_F(GpiText, CountLimitsTheText) {
    RECTL three{0, 0, kWidth, kHeight}, all{0, 0, kWidth, kHeight};
    EXPECT_EQ(WinDrawText(hps_, 3, "abcdef", &three, 0, 0, DT_QUERYEXTENT), 3);
    WinDrawText(hps_, -1, "abc", &all, 0, 0, DT_QUERYEXTENT);
    EXPECT_EQ(three, all);
}

TEST_F(GpiText, BadArgumentsDrawNothing) {
    RECTL rcl{0, 0, 10, 10};
    EXPECT_EQ(WinDrawText(hps_, -2, "abc", &rcl, 0, 0, 0), 0);
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETERS);
    EXPECT_EQ(WinDrawText(hps_, -1, "abc", nullptr, 0, 0, 0), 0);
    EXPECT_EQ(WinDrawText(NULLHANDLE, -1, "abc", &rcl, 0, 0, 0), 0);
    EXPECT_EQ(LastError(), PMERR_INV_HPS);
}

class GpiTextStyles : public SurfaceFixture {
  protected:
    // The ink of `text` drawn from the left edge with its baseline at y = 40, in `font`.
    RECTL InkOf(const char* font, const char* text) {
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        EXPECT_TRUE(platform::SetPSFont(hps_, font));
        FONTMETRICS metrics{};
        GpiQueryFontMetrics(hps_, sizeof metrics, &metrics);
        RECTL rcl{10, kBaseline - metrics.lMaxDescender, kWidth, kHeight};
        WinDrawText(hps_, -1, text, &rcl, CLR_NEUTRAL, 0, DT_LEFT | DT_BOTTOM);
        return InkBox();
    }
    static constexpr LONG kBaseline = 40;
};

// Spaces leave no ink of their own, so what is drawn is the style's line alone.
TEST_F(GpiTextStyles, UnderscoreLiesBelowTheBaselineAndStrikeoutAboveIt) {
    EXPECT_EQ(InkOf("10.Helv", "    "), (RECTL{0, 0, 0, 0}));
    const RECTL under = InkOf("10.Helv.Underscore", "    ");
    EXPECT_LE(under.yTop, kBaseline);
    EXPECT_GT(under.xRight - under.xLeft, 8);
    const RECTL strike = InkOf("10.Helv.Strikeout", "    ");
    EXPECT_GT(strike.yBottom, kBaseline);
    EXPECT_EQ(strike.xRight - strike.xLeft, under.xRight - under.xLeft);
}

// The middle of a thick stem is inked when filled and hollow when outlined.
TEST_F(GpiTextStyles, OutlineStrokesTheGlyphsInsteadOfFillingThem) {
    const RECTL filled = InkOf("40.Helv.Bold", "I");
    const LONG midX = (filled.xLeft + filled.xRight) / 2;
    const LONG midY = (filled.yBottom + filled.yTop) / 2;
    EXPECT_NE(PixelAt(midX, midY), RGB_WHITE);
    const RECTL outlined = InkOf("40.Helv.Bold.Outline", "I");
    EXPECT_EQ(PixelAt(midX, midY), RGB_WHITE);
    EXPECT_NEAR(outlined.xLeft, filled.xLeft, 1);
    EXPECT_NEAR(outlined.yTop, filled.yTop, 1);
}

}  // namespace
