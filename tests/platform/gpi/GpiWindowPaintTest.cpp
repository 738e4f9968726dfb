// Presentation spaces of windows, through the seam the window manager fills: a window inside a top-level
// surface, its update region, its font.
#include <memory>
#include <utility>

#include "SurfaceFixture.h"

namespace {

// Stands in for the window manager: window 7 lies at (30, 20)-(130, 70) of a top-level surface placed at
// (100, 100) of the screen.
class OneWindowSource : public platform::WindowPaintSource {
public:
    explicit OneWindowSource(cairo_surface_t* surface) : surface_(surface) {}

    bool QueryDrawingTarget(HWND hwnd, platform::WindowDrawingTarget& target) override {
        if (hwnd != kWindow) return false;
        target = {surface_, RECTL{100, 100, 300, 200}, RECTL{130, 120, 230, 170}};
        return true;
    }
    std::vector<RECTL> TakeUpdateRegion(HWND) override { return std::exchange(update, {}); }
    std::string_view QueryFontNameSize(HWND) override { return font; }
    bool QuerySysColor(LONG index, LONG& rgb) override {
        if (index != -19) return false;
        rgb = 0x336699;
        return true;
    }
    SIZEL QueryBorderSize() override { return SIZEL{2, 3}; }
    void SetErrorInfo(ERRORID error) override { errors.push_back(error); }

    static constexpr HWND kWindow = 7;
    std::vector<RECTL> update;
    std::string font;
    std::vector<ERRORID> errors;

private:
    cairo_surface_t* surface_;
};

class GpiWindowPaint : public SurfaceFixture {
protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        source = std::make_unique<OneWindowSource>(surface_);
        platform::SetWindowPaintSource(source.get());
    }
    void TearDown() override {
        platform::SetWindowPaintSource(nullptr);
        SurfaceFixture::TearDown();
    }
    std::unique_ptr<OneWindowSource> source;
};

TEST(GpiWindowPaintWithoutWindowManager, WinGetPSFails) {
    EXPECT_EQ(WinGetPS(7), NULLHANDLE);
    EXPECT_EQ(platform::TakeDrawingError(), PMERR_INVALID_HWND);
}

TEST_F(GpiWindowPaint, WindowSpaceHasItsOriginAtTheWindowsLowerLeftCorner) {
    HPS hps = WinGetPS(OneWindowSource::kWindow);
    ASSERT_NE(hps, NULLHANDLE);
    RECTL rcl{0, 0, 1, 1};
    ASSERT_TRUE(WinFillRect(hps, &rcl, CLR_RED));
    EXPECT_EQ(PixelAt(30, 20), RGB_RED);
    RECTL beyond{-10, -10, 200, 200};
    ASSERT_TRUE(WinFillRect(hps, &beyond, CLR_BLUE));
    EXPECT_EQ(PixelAt(29, 20), RGB_WHITE);  // clipped to the window
    EXPECT_EQ(PixelAt(129, 69), RGB_BLUE);
    EXPECT_EQ(PixelAt(130, 69), RGB_WHITE);
    EXPECT_TRUE(WinReleasePS(hps));
    EXPECT_FALSE(WinReleasePS(hps));
}

TEST_F(GpiWindowPaint, BeginPaintClipsToTheUpdateRegionAndValidatesIt) {
    source->update = {RECTL{0, 0, 10, 10}, RECTL{50, 20, 60, 30}};
    RECTL bound;
    HPS hps = WinBeginPaint(OneWindowSource::kWindow, NULLHANDLE, &bound);
    ASSERT_NE(hps, NULLHANDLE);
    EXPECT_EQ(bound, (RECTL{0, 0, 60, 30}));
    RECTL all{0, 0, 100, 50};
    WinFillRect(hps, &all, CLR_GREEN);
    EXPECT_EQ(PixelAt(30 + 5, 20 + 5), RGB_GREEN);
    EXPECT_EQ(PixelAt(30 + 55, 20 + 25), RGB_GREEN);
    EXPECT_EQ(PixelAt(30 + 30, 20 + 25), RGB_WHITE);
    EXPECT_TRUE(source->update.empty());
    EXPECT_TRUE(WinEndPaint(hps));
    EXPECT_FALSE(WinEndPaint(hps));
}

TEST_F(GpiWindowPaint, BeginPaintWithNothingToPaintDrawsNothing) {
    RECTL bound{1, 1, 1, 1};
    HPS hps = WinBeginPaint(OneWindowSource::kWindow, NULLHANDLE, &bound);
    EXPECT_EQ(bound, (RECTL{0, 0, 0, 0}));
    RECTL all{0, 0, 100, 50};
    WinFillRect(hps, &all, CLR_GREEN);
    EXPECT_EQ(InkBox(), (RECTL{0, 0, 0, 0}));
    WinEndPaint(hps);
}

TEST_F(GpiWindowPaint, BeginPaintOnTheWindowsOwnSpaceKeepsItAfterEndPaint) {
    HPS hps = WinGetPS(OneWindowSource::kWindow);
    source->update = {RECTL{0, 0, 10, 10}};
    ASSERT_EQ(WinBeginPaint(OneWindowSource::kWindow, hps, nullptr), hps);
    ASSERT_TRUE(WinEndPaint(hps));
    RECTL all{0, 0, 100, 50};
    ASSERT_TRUE(WinFillRect(hps, &all, CLR_GREEN));  // the whole window again
    EXPECT_EQ(PixelAt(30 + 50, 20 + 40), RGB_GREEN);
    EXPECT_TRUE(WinReleasePS(hps));
}

TEST_F(GpiWindowPaint, SystemColoursAndBorderWidthsComeFromTheWindowManager) {
    HPS hps = WinGetPS(OneWindowSource::kWindow);
    RECTL rcl{0, 0, 20, 20};
    ASSERT_TRUE(WinDrawBorder(hps, &rcl, 1, 1, -19, CLR_YELLOW, DB_STANDARD | DB_INTERIOR));
    EXPECT_EQ(PixelAt(30 + 1, 20 + 10), 0x336699);  // 2 wide
    EXPECT_EQ(PixelAt(30 + 2, 20 + 10), RGB_YELLOW);
    EXPECT_EQ(PixelAt(30 + 10, 20 + 2), 0x336699);  // 3 high
    EXPECT_EQ(PixelAt(30 + 10, 20 + 3), RGB_YELLOW);
    WinReleasePS(hps);
}

TEST_F(GpiWindowPaint, WindowFontComesFromItsPresentationParameter) {
    source->font = "24.Tms Rmn.Italic";
    HPS hps = WinGetPS(OneWindowSource::kWindow);
    FONTMETRICS fm{};
    ASSERT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
    EXPECT_STREQ(fm.szFacename, "Tms Rmn Italic");
    WinReleasePS(hps);
}

TEST_F(GpiWindowPaint, ErrorsGoToTheWindowManager) {
    EXPECT_EQ(WinGetPS(99), NULLHANDLE);
    EXPECT_EQ(source->errors, std::vector<ERRORID>{PMERR_INVALID_HWND});
    EXPECT_EQ(platform::TakeDrawingError(), 0u);
}

}  // namespace
