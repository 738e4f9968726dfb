// Font selection by presentation-parameter string, metrics, text boxes and face names.
#include <cstring>
#include <string>

#include "SurfaceFixture.h"

namespace {

using GpiFont = SurfaceFixture;

FONTMETRICS MetricsOf(HPS hps, const char* font) {
    EXPECT_TRUE(platform::SetPSFont(hps, font));
    FONTMETRICS fm{};
    EXPECT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
    return fm;
}

TEST_F(GpiFont, EightHelvIsRegularHelvAtElevenPixels) {
    FONTMETRICS fm = MetricsOf(hps_, "8.Helv");
    EXPECT_STREQ(fm.szFamilyname, "Helv");
    EXPECT_STREQ(fm.szFacename, "Helv");
    EXPECT_EQ(fm.fsSelection & (FM_SEL_BOLD | FM_SEL_ITALIC), 0);
    EXPECT_EQ(fm.lEmHeight, 11);  // 8 points at 96 dots per inch
    EXPECT_EQ(fm.sNominalPointSize, 80);
    EXPECT_EQ(fm.lMaxBaselineExt, fm.lMaxAscender + fm.lMaxDescender);
    EXPECT_GE(fm.lMaxBaselineExt, fm.lEmHeight);
    EXPECT_GT(fm.lAveCharWidth, 0);
    EXPECT_GT(fm.lEmInc, 0);
    EXPECT_GT(fm.lMatch, 0);
    EXPECT_EQ(fm.usCodePage, 1208);
    EXPECT_EQ(fm.fsType & FM_TYPE_FIXED, 0);
}

TEST_F(GpiFont, FaceWithStyleWordsIsBoldItalicSerif) {
    FONTMETRICS fm = MetricsOf(hps_, "24.Tms Rmn Bold Italic");
    EXPECT_STREQ(fm.szFamilyname, "Tms Rmn");
    EXPECT_STREQ(fm.szFacename, "Tms Rmn Bold Italic");
    EXPECT_EQ(fm.fsSelection & (FM_SEL_BOLD | FM_SEL_ITALIC), FM_SEL_BOLD | FM_SEL_ITALIC);
    EXPECT_EQ(fm.usWeightClass, FWEIGHT_BOLD);
    EXPECT_EQ(fm.lEmHeight, 32);
    EXPECT_NE(fm.lMatch, MetricsOf(hps_, "8.Helv").lMatch);
}

TEST_F(GpiFont, StyleSuffixesSetSelectionFlags) {
    FONTMETRICS fm = MetricsOf(hps_, "10.Courier.Bold.Underscore");
    EXPECT_STREQ(fm.szFacename, "Courier Bold");
    EXPECT_EQ(fm.fsSelection, FM_SEL_BOLD | FM_SEL_UNDERSCORE);
    EXPECT_EQ(fm.fsType & FM_TYPE_FIXED, FM_TYPE_FIXED);
}

TEST_F(GpiFont, UnknownFaceFallsBackToHelvAndSaysSo) {
    FONTMETRICS fm = MetricsOf(hps_, "12.No Such Face");
    EXPECT_STREQ(fm.szFamilyname, "Helv");
    EXPECT_STREQ(fm.szFacename, "Helv");
    EXPECT_EQ(fm.lEmHeight, 16);
}

TEST_F(GpiFont, TextWithoutSizeGivesDefaultFont) {
    FONTMETRICS fm = MetricsOf(hps_, "Helv");
    EXPECT_STREQ(fm.szFacename, "Helv");
    EXPECT_EQ(fm.sNominalPointSize, 80);
}

// A damaged profile may name a size no window can be made for; it is drawn at the largest size instead.
TEST_F(GpiFont, SizesAboveTheLargestAreDrawnAtTheLargest) {
    const FONTMETRICS largest = MetricsOf(hps_, "144.Helv");
    for (const char* font : {"3000.Helv", "2900.Helv", "100000.Helv"}) {
        SCOPED_TRACE(font);
        const FONTMETRICS fm = MetricsOf(hps_, font);
        EXPECT_EQ(fm.sNominalPointSize, 1440);
        EXPECT_EQ(fm.lEmHeight, largest.lEmHeight);
    }
}

TEST_F(GpiFont, MetricsLengthLimitsWhatIsCopied) {
    FONTMETRICS fm;
    std::memset(&fm, 0x5A, sizeof fm);
    ASSERT_TRUE(GpiQueryFontMetrics(hps_, 32, &fm));
    EXPECT_STREQ(fm.szFamilyname, "Helv");
    EXPECT_EQ(fm.szFacename[0], 0x5A);
    EXPECT_FALSE(GpiQueryFontMetrics(hps_, sizeof fm + 1, &fm));
    EXPECT_EQ(LastError(), PMERR_INV_LENGTH_OR_COUNT);
}

TEST_F(GpiFont, TextBoxWidensWithTheText) {
    POINTL shortBox[TXTBOX_COUNT], longBox[TXTBOX_COUNT];
    ASSERT_TRUE(GpiQueryTextBox(hps_, 3, "Abc", TXTBOX_COUNT, shortBox));
    ASSERT_TRUE(GpiQueryTextBox(hps_, 9, "Abcdefghi", TXTBOX_COUNT, longBox));
    EXPECT_GT(shortBox[TXTBOX_CONCAT].x, 0);
    EXPECT_GT(longBox[TXTBOX_CONCAT].x, shortBox[TXTBOX_CONCAT].x);
    EXPECT_EQ(longBox[TXTBOX_CONCAT].y, 0);
    EXPECT_EQ(longBox[TXTBOX_TOPRIGHT].x, longBox[TXTBOX_CONCAT].x);
    EXPECT_GT(longBox[TXTBOX_TOPLEFT].y, 0);
    EXPECT_LT(longBox[TXTBOX_BOTTOMLEFT].y, 0);
    EXPECT_EQ(longBox[TXTBOX_BOTTOMLEFT].x, 0);
}

TEST_F(GpiFont, TextBoxOfBiggerFontIsWider) {
    POINTL small[TXTBOX_COUNT], big[TXTBOX_COUNT];
    ASSERT_TRUE(GpiQueryTextBox(hps_, 6, "Sample", TXTBOX_COUNT, small));
    ASSERT_TRUE(platform::SetPSFont(hps_, "24.Helv"));
    ASSERT_TRUE(GpiQueryTextBox(hps_, 6, "Sample", TXTBOX_COUNT, big));
    EXPECT_GT(big[TXTBOX_CONCAT].x, 2 * small[TXTBOX_CONCAT].x);
}

TEST_F(GpiFont, TextBoxStaysTheSameAfterThousandsOfOtherTexts) {
    auto widthOf = [&](const std::string& text) {
        POINTL box[TXTBOX_COUNT];
        EXPECT_TRUE(GpiQueryTextBox(hps_, static_cast<LONG>(text.size()), text.c_str(), TXTBOX_COUNT, box));
        return box[TXTBOX_CONCAT].x;
    };
    const LONG first = widthOf("Editor - notes.txt");
    for (int i = 0; i < 2000; ++i) widthOf("Task " + std::to_string(i));
    EXPECT_EQ(widthOf("Editor - notes.txt"), first);
    ASSERT_TRUE(platform::SetPSFont(hps_, "24.Helv"));
    EXPECT_GT(widthOf("Editor - notes.txt"), 2 * first);
}

TEST_F(GpiFont, FaceStringNamesStyles) {
    struct Case {
        const char* family;
        USHORT weight;
        ULONG options;
        const char* face;
    };
    const Case cases[] = {
        {"Tms Rmn", FWEIGHT_BOLD, FTYPE_ITALIC, "Tms Rmn Bold Italic"},
        {"Helv", FWEIGHT_NORMAL, 0, "Helv"},
        {"helv", FWEIGHT_NORMAL, FTYPE_ITALIC, "Helv Italic"},
        {"Courier", FWEIGHT_BOLD, 0, "Courier Bold"},
    };
    for (const Case& c : cases) {
        FACENAMEDESC desc{sizeof(FACENAMEDESC), c.weight, FWIDTH_NORMAL, 0, c.options};
        char buffer[64];
        ULONG length = GpiQueryFaceString(hps_, c.family, &desc, sizeof buffer, buffer);
        EXPECT_STREQ(buffer, c.face);
        EXPECT_EQ(length, std::strlen(c.face));
    }
}

TEST_F(GpiFont, FaceStringIsCutToTheBuffer) {
    FACENAMEDESC desc{sizeof(FACENAMEDESC), FWEIGHT_BOLD, FWIDTH_NORMAL, 0, 0};
    char buffer[8];
    EXPECT_EQ(GpiQueryFaceString(hps_, "Tms Rmn", &desc, sizeof buffer, buffer), 7u);
    EXPECT_STREQ(buffer, "Tms Rmn");
}

TEST_F(GpiFont, FaceStringOfUnknownFamilyIsEmpty) {
    FACENAMEDESC desc{sizeof(FACENAMEDESC), FWEIGHT_NORMAL, FWIDTH_NORMAL, 0, 0};
    char buffer[32] = "unchanged";
    EXPECT_EQ(GpiQueryFaceString(hps_, "No Such Face", &desc, sizeof buffer, buffer), 0u);
    EXPECT_STREQ(buffer, "unchanged");
}

}  // namespace
