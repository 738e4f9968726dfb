// Filling, borders and colour modes, checked on pixels.
#include "SurfaceFixture.h"
#include "TestPictures.h"

namespace {

using GpiPainting = SurfaceFixture;

TEST_F(GpiPainting, FillRectCoversLowerLeftInclusiveUpperRightExclusive) {
    RECTL rcl{10, 20, 30, 40};
    ASSERT_TRUE(WinFillRect(hps_, &rcl, CLR_RED));
    EXPECT_EQ(PixelAt(10, 20), RGB_RED);
    EXPECT_EQ(PixelAt(29, 39), RGB_RED);
    EXPECT_EQ(PixelAt(30, 39), RGB_WHITE);
    EXPECT_EQ(PixelAt(29, 40), RGB_WHITE);
    EXPECT_EQ(PixelAt(9, 20), RGB_WHITE);
}

TEST_F(GpiPainting, DefaultTableGivesEachIndexItsStandardColour) {
    for (LONG index = CLR_BACKGROUND; index <= CLR_PALEGRAY; ++index) {
        RECTL rcl{index * 10, 0, index * 10 + 10, 10};
        ASSERT_TRUE(WinFillRect(hps_, &rcl, index));
        EXPECT_EQ(PixelAt(index * 10 + 5, 5), kDefaultColorTable[index]) << "index " << index;
    }
    EXPECT_EQ(kDefaultColorTable[CLR_PALEGRAY], 0xCCCCCC);
    EXPECT_EQ(kDefaultColorTable[CLR_NEUTRAL], RGB_BLACK);
}

TEST_F(GpiPainting, RgbModeTakesRgbValuesUntilReset) {
    ASSERT_TRUE(GpiCreateLogColorTable(hps_, 0, LCOLF_RGB, 0, 0, nullptr));
    RECTL rcl{0, 0, 10, 10};
    ASSERT_TRUE(WinFillRect(hps_, &rcl, 0x123456));
    EXPECT_EQ(PixelAt(5, 5), 0x123456);

    ASSERT_TRUE(GpiCreateLogColorTable(hps_, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr));
    ASSERT_TRUE(WinFillRect(hps_, &rcl, CLR_BLUE));
    EXPECT_EQ(PixelAt(5, 5), RGB_BLUE);
}

TEST_F(GpiPainting, IndexOutsideTableFailsWithError) {
    RECTL rcl{0, 0, 10, 10};
    EXPECT_FALSE(WinFillRect(hps_, &rcl, 16));
    EXPECT_EQ(LastError(), PMERR_INV_COLOR_INDEX);
    EXPECT_EQ(PixelAt(5, 5), RGB_WHITE);
}

TEST_F(GpiPainting, SystemColoursComeFromTheWindowManager) {
    RECTL rcl{0, 0, 10, 10};
    ASSERT_TRUE(WinFillRect(hps_, &rcl, SYSCLR_WINDOWFRAME));
    EXPECT_EQ(PixelAt(5, 5), WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOWFRAME, 0));
    EXPECT_FALSE(WinFillRect(hps_, &rcl, -100));
    EXPECT_EQ(LastError(), PMERR_INV_COLOR_INDEX);
}

TEST_F(GpiPainting, UnknownColourFormatFails) {
    EXPECT_FALSE(GpiCreateLogColorTable(hps_, 0, 1, 0, 0, nullptr));
    EXPECT_EQ(LastError(), PMERR_INV_COLOR_FORMAT);
}

TEST_F(GpiPainting, BorderWithInteriorDrawsFrameAndFill) {
    ASSERT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER), 1);  // so that the widths below are pixels
    ASSERT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER), 1);
    ASSERT_TRUE(GpiCreateLogColorTable(hps_, 0, LCOLF_RGB, 0, 0, nullptr));
    RECTL rcl{20, 10, 60, 50};
    ASSERT_TRUE(WinDrawBorder(hps_, &rcl, 2, 3, RGB_RED, RGB_YELLOW, DB_STANDARD | DB_INTERIOR));
    EXPECT_EQ(PixelAt(20, 30), RGB_RED);  // left side, 2 wide
    EXPECT_EQ(PixelAt(21, 30), RGB_RED);
    EXPECT_EQ(PixelAt(22, 30), RGB_YELLOW);  // interior
    EXPECT_EQ(PixelAt(59, 30), RGB_RED);     // right side
    EXPECT_EQ(PixelAt(40, 12), RGB_RED);     // bottom, 3 high
    EXPECT_EQ(PixelAt(40, 13), RGB_YELLOW);
    EXPECT_EQ(PixelAt(40, 47), RGB_RED);    // top
    EXPECT_EQ(PixelAt(60, 30), RGB_WHITE);  // outside
}

TEST_F(GpiPainting, StandardBorderCountsInSystemBorderWidths) {
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXBORDER, 3));
    RECTL rcl{20, 10, 60, 50};
    ASSERT_TRUE(WinDrawBorder(hps_, &rcl, 1, 1, CLR_RED, CLR_YELLOW, DB_STANDARD | DB_INTERIOR));
    EXPECT_EQ(PixelAt(22, 30), RGB_RED);
    EXPECT_EQ(PixelAt(23, 30), RGB_YELLOW);
    ASSERT_TRUE(WinDrawBorder(hps_, &rcl, 1, 1, CLR_BLUE, CLR_YELLOW, DB_INTERIOR));
    EXPECT_EQ(PixelAt(21, 30), RGB_YELLOW);  // without DB_STANDARD the width is in pixels
    WinSetSysValue(HWND_DESKTOP, SV_CXBORDER, 1);
}

TEST_F(GpiPainting, BorderWithoutInteriorLeavesInsideAlone) {
    RECTL rcl{20, 10, 60, 50};
    ASSERT_TRUE(WinDrawBorder(hps_, &rcl, 1, 1, CLR_BLUE, CLR_RED, DB_STANDARD));
    EXPECT_EQ(PixelAt(20, 30), RGB_BLUE);
    EXPECT_EQ(PixelAt(40, 30), RGB_WHITE);
}

TEST_F(GpiPainting, DestroyedSpaceIsInvalid) {
    cairo_surface_t* other = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    HPS hps = platform::CreateSurfacePS(other);
    ASSERT_TRUE(platform::DestroySurfacePS(hps));
    RECTL rcl{0, 0, 1, 1};
    EXPECT_FALSE(WinFillRect(hps, &rcl, CLR_RED));
    EXPECT_EQ(LastError(), PMERR_INV_HPS);
    EXPECT_FALSE(platform::DestroySurfacePS(hps));
    cairo_surface_destroy(other);
}

TEST_F(GpiPainting, SurfaceWrittenToPngReadsBackTheSamePixels) {
    RECTL rcl{0, 0, 10, 10};
    ASSERT_TRUE(WinFillRect(hps_, &rcl, CLR_GREEN));
    const std::string path = testsupport::PicturePath("gpi_painting.png");
    ASSERT_TRUE(platform::WriteSurfacePng(surface_, path.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(png) + (kHeight - 1) * cairo_image_surface_get_stride(png));
    EXPECT_EQ(row[5] & 0xFFFFFF, static_cast<std::uint32_t>(RGB_GREEN));
    EXPECT_EQ(row[15] & 0xFFFFFF, static_cast<std::uint32_t>(RGB_WHITE));
    cairo_surface_destroy(png);
}

}  // namespace
