// Drawing at device scale 2 (a high-DPI screen in native mode): a window's surface holds twice its size in
// pixels each way while every coordinate stays logical, a border one pixel wide covers two device pixels,
// an icon keeps its 64 x 64 picture and draws it pixel for pixel into its 32 x 32 box, system pointers are
// drawn at 64 x 64, and fonts are made for the screen's dots per inch.
#include "QueueTest.h"
#include "SurfaceFixture.h"
#include "platform/gpi_pointers.h"

namespace {

constexpr char kPlainClass[] = "GpiScaled";

class GpiDeviceScale : public testsupport::QueueTest<> {
  protected:
    void SetUp() override {
        platform::SetDeviceScale(2, 192);
        QueueTest::SetUp();
        ASSERT_TRUE(WinRegisterClass(hab, kPlainClass, WinDefWindowProc, 0, 0));
        top_ = WinCreateWindow(HWND_DESKTOP, kPlainClass, "", WS_VISIBLE, 100, 100, 200, 100, NULLHANDLE,
                               HWND_TOP, 1, nullptr, nullptr);
        ASSERT_NE(top_, NULLHANDLE);
        hps_ = WinGetPS(top_);
        ASSERT_NE(hps_, NULLHANDLE);
        RECTL all{0, 0, 200, 100};
        WinFillRect(hps_, &all, CLR_WHITE);
    }
    void TearDown() override {
        WinReleasePS(hps_);
        WinDestroyWindow(top_);
        QueueTest::TearDown();
        platform::SetDeviceScale(1, 96);
    }

    // RGB of the device pixel (x, y) of the window's surface, y counted upwards.
    LONG DevicePixel(LONG x, LONG y) const { return testsupport::WindowPixel(top_, x, y); }

    HWND top_ = NULLHANDLE;
    HPS hps_ = NULLHANDLE;
};

TEST_F(GpiDeviceScale, TheSurfaceIsTwiceTheWindowsSizeAndALogicalPixelIsTwoByTwo) {
    cairo_surface_t* surface = platform::QueryWindowSurface(top_);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(surface), 400);
    EXPECT_EQ(cairo_image_surface_get_height(surface), 200);
    cairo_surface_destroy(surface);

    RECTL pixel{30, 20, 31, 21};
    ASSERT_TRUE(WinFillRect(hps_, &pixel, CLR_RED));
    for (const auto& [x, y] : {std::pair{60, 40}, {61, 40}, {60, 41}, {61, 41}})
        EXPECT_EQ(DevicePixel(x, y), RGB_RED);
    for (const auto& [x, y] : {std::pair{59, 40}, {62, 40}, {60, 39}, {60, 42}})
        EXPECT_EQ(DevicePixel(x, y), RGB_WHITE);
}

TEST_F(GpiDeviceScale, ABorderOnePixelWideCoversTwoDevicePixels) {
    RECTL box{10, 10, 50, 40};
    ASSERT_TRUE(WinDrawBorder(hps_, &box, 1, 1, CLR_BLACK, CLR_WHITE, DB_PATCOPY));
    EXPECT_EQ(DevicePixel(20, 40), RGB_BLACK);
    EXPECT_EQ(DevicePixel(21, 40), RGB_BLACK);
    EXPECT_EQ(DevicePixel(22, 40), RGB_WHITE);
    EXPECT_EQ(DevicePixel(19, 40), RGB_WHITE);
}

// A 64 x 64 picture, blue with one red column at x = 31.
cairo_surface_t* LinedPicture() {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 31, 0, 1, 64);
    cairo_fill(cr);
    cairo_destroy(cr);
    return image;
}

TEST_F(GpiDeviceScale, AnIconKeepsItsLargerPictureAndDrawsItPixelForPixel) {
    cairo_surface_t* picture = LinedPicture();
    const HPOINTER icon = platform::CreatePointerFromImage(picture, POINTL{0, 0});
    cairo_surface_destroy(picture);
    ASSERT_NE(icon, NULLHANDLE);
    EXPECT_EQ(cairo_image_surface_get_width(platform::QueryPointerImage(icon, false)), 64);

    ASSERT_TRUE(WinDrawPointer(hps_, 10, 10, icon, DP_NORMAL));
    EXPECT_EQ(DevicePixel(20 + 30, 50), RGB_BLUE);
    EXPECT_EQ(DevicePixel(20 + 31, 50), RGB_RED);
    EXPECT_EQ(DevicePixel(20 + 32, 50), RGB_BLUE);
    EXPECT_EQ(DevicePixel(20 + 64, 50), RGB_WHITE) << "the icon is larger than its 32 x 32 box";
    EXPECT_EQ(DevicePixel(20 + 63, 20 + 63), RGB_BLUE);
    WinDestroyPointer(icon);
}

TEST_F(GpiDeviceScale, SystemPointersAreDrawnAtTwiceTheirSize) {
    const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    EXPECT_EQ(cairo_image_surface_get_width(platform::QueryPointerImage(arrow, false)), 64);
    EXPECT_EQ(cairo_image_surface_get_width(platform::QueryPointerImage(arrow, true)), 32);
}

// A font's device pixel size is its points x the screen's dots per inch / 72: its logical em height is
// that over the scale.
TEST_F(GpiDeviceScale, FontsAreMadeForTheScreensDotsPerInch) {
    const struct {
        double dotsPerInch;
        LONG emHeight;
    } cases[] = {{192, 16}, {144, 12}, {288, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dotsPerInch);
        platform::SetDeviceScale(2, c.dotsPerInch);
        ASSERT_TRUE(platform::SetPSFont(hps_, "12.Helv"));
        FONTMETRICS metrics{};
        ASSERT_TRUE(GpiQueryFontMetrics(hps_, sizeof metrics, &metrics));
        EXPECT_EQ(metrics.lEmHeight, c.emHeight);
    }
}

}  // namespace
