// A white image surface with a presentation space on it, and pixel reading in the space's coordinates.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "SurfacePixels.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/win.h"

inline bool operator==(const RECTL& a, const RECTL& b) {
    return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}
inline void PrintTo(const RECTL& r, std::ostream* os) {
    *os << "{" << r.xLeft << ", " << r.yBottom << ", " << r.xRight << ", " << r.yTop << "}";
}

// The error code the last failing call left in the thread's error information, clearing it.
inline ULONG LastError() {
    return ERRORIDERROR(WinGetLastError(NULLHANDLE));
}

class SurfaceFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        hps_ = platform::CreateSurfacePS(surface_);
        ASSERT_NE(hps_, NULLHANDLE);
    }

    void TearDown() override {
        platform::DestroySurfacePS(hps_);
        cairo_surface_destroy(surface_);
    }

    // RGB 0x00RRGGBB of the pixel whose lower-left corner is (x, y), y counted upwards.
    LONG PixelAt(int x, int y) const { return testsupport::SurfacePixel(surface_, x, y); }

    // Bounding box of the pixels that are not `background`, as a rectangle (right and top exclusive); all
    // zero when every pixel is background.
    RECTL InkBox(LONG background = RGB_WHITE) const {
        RECTL box{kWidth, kHeight, 0, 0};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (PixelAt(x, y) == background) continue;
                box = RECTL{std::min<LONG>(box.xLeft, x), std::min<LONG>(box.yBottom, y),
                            std::max<LONG>(box.xRight, x + 1), std::max<LONG>(box.yTop, y + 1)};
            }
        }
        return box.xRight == 0 ? RECTL{0, 0, 0, 0} : box;
    }

    cairo_surface_t* surface_ = nullptr;
    HPS hps_ = NULLHANDLE;
};
