#include "TextPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "SurfacePixels.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace testsupport {
namespace {

struct Box {
    LONG left = 0, bottom = 0, right = 0, top = 0;  // right and top exclusive
    bool Empty() const { return right <= left || top <= bottom; }
};

Box InkBox(const Picture& text, LONG left, LONG right, LONG back) {
    Box box{right, text.Height(), left, 0};
    for (LONG y = 0; y < text.Height(); ++y) {
        for (LONG x = left; x < right; ++x) {
            if (text.At(x, y) == back) continue;
            box = Box{std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x + 1),
                      std::max(box.top, y + 1)};
        }
    }
    return box;
}

// "points.Face" of the font that a window's space starts with.
std::string FontOf(HWND hwnd) {
    const HPS hps = WinGetPS(hwnd);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    WinReleasePS(hps);
    return std::to_string(metrics.sNominalPointSize / 10) + "." + metrics.szFacename;
}

LONG ColourDistance(LONG a, LONG b) {
    LONG distance = 0;
    for (int shift : {0, 8, 16}) distance += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    return distance;
}

// The colour most pixels have, and the one farthest from it.
std::pair<LONG, LONG> BackAndFore(const Picture& picture) {
    std::map<LONG, int> counts;
    for (LONG y = 0; y < picture.Height(); ++y) {
        for (LONG x = 0; x < picture.Width(); ++x) ++counts[picture.At(x, y)];
    }
    const LONG back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first;
    LONG fore = back;
    for (const auto& [colour, count] : counts) {
        if (ColourDistance(colour, back) > ColourDistance(fore, back)) fore = colour;
    }
    return {back, fore};
}

}  // namespace

Picture Picture::Of(cairo_surface_t* surface, const RECTL& area) {
    Picture picture;
    picture.width_ = area.xRight - area.xLeft;
    picture.height_ = area.yTop - area.yBottom;
    for (LONG y = area.yBottom; y < area.yTop; ++y) {
        for (LONG x = area.xLeft; x < area.xRight; ++x)
            picture.pixels_.push_back(SurfacePixel(surface, x, y));
    }
    return picture;
}

std::optional<POINTL> Picture::FindInk(const Picture& part, LONG back) const {
    for (LONG y = 0; y + part.height_ <= height_; ++y) {
        for (LONG x = 0; x + part.width_ <= width_; ++x) {
            bool same = true;
            for (LONG py = 0; same && py < part.height_; ++py) {
                for (LONG px = 0; same && px < part.width_; ++px) {
                    const LONG colour = part.At(px, py);
                    same = colour == back || At(x + px, y + py) == colour;
                }
            }
            if (same) return POINTL{x, y};
        }
    }
    return std::nullopt;
}

Picture DrawnText(const char* font, std::string_view text, LONG fore, LONG back) {
    const std::string line(text);
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    HPS hps = platform::CreateSurfacePS(probe);
    platform::SetPSFont(hps, font);
    RECTL extent{0, 0, 10000, 1000};
    WinDrawText(hps, -1, line.c_str(), &extent, 0, 0, DT_QUERYEXTENT);
    platform::DestroySurfacePS(hps);
    cairo_surface_destroy(probe);

    const RECTL area{0, 0, extent.xRight - extent.xLeft, extent.yTop - extent.yBottom};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.xRight, area.yTop);
    hps = platform::CreateSurfacePS(surface);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    platform::SetPSFont(hps, font);
    RECTL rect = area;
    WinDrawText(hps, -1, line.c_str(), &rect, fore, back, DT_LEFT | DT_BOTTOM | DT_ERASERECT);
    platform::DestroySurfacePS(hps);
    Picture picture = Picture::Of(surface, area);
    cairo_surface_destroy(surface);
    return picture;
}

LONG TextWidth(const char* font, std::string_view text) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    HPS hps = platform::CreateSurfacePS(surface);
    platform::SetPSFont(hps, font);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, static_cast<LONG>(text.size()), text.data(), TXTBOX_COUNT, box);
    platform::DestroySurfacePS(hps);
    cairo_surface_destroy(surface);
    return box[TXTBOX_CONCAT].x;
}

bool HasInk(const Picture& text, LONG left, LONG right, LONG back) {
    return !InkBox(text, left, right, back).Empty();
}

bool IsMissingGlyphBox(const Picture& text, LONG left, LONG right, LONG back) {
    const Box box = InkBox(text, left, right, back);
    if (box.right - box.left < 3 || box.top - box.bottom < 3) return false;
    // A box taller than the line is cut at the picture's edge: it keeps its sides.
    const bool bottomShown = box.bottom > 0;
    const bool topShown = box.top < text.Height();
    for (LONG x = box.left; x < box.right; ++x) {
        if ((bottomShown && text.At(x, box.bottom) == back) || (topShown && text.At(x, box.top - 1) == back))
            return false;
    }
    for (LONG y = box.bottom; y < box.top; ++y) {
        if (text.At(box.left, y) == back || text.At(box.right - 1, y) == back) return false;
    }
    return true;
}

void ExpectGlyphsDrawn(const char* font, std::string_view title,
                       const std::vector<std::string_view>& probes) {
    const Picture picture = DrawnText(font, title, RGB_BLACK, RGB_WHITE);
    for (std::string_view probe : probes) {
        SCOPED_TRACE(std::string(font) + ": " + std::string(probe));
        const std::size_t at = title.find(probe);
        ASSERT_NE(at, std::string_view::npos);
        const LONG left = TextWidth(font, title.substr(0, at));
        const LONG right = left + TextWidth(font, probe);
        EXPECT_TRUE(HasInk(picture, left, right, RGB_WHITE)) << "nothing drawn";
        EXPECT_FALSE(IsMissingGlyphBox(picture, left, right, RGB_WHITE))
            << "drawn as a missing character's box";
    }
}

void ExpectWindowShowsText(HWND hwnd, std::string_view text, const std::vector<std::string_view>& probes) {
    platform::sim::RunUntilIdle();
    RECTL rect{};
    WinQueryWindowRect(hwnd, &rect);
    WinMapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINTL*>(&rect), 2);
    cairo_surface_t* screen = platform::sim::ComposeScreen();
    const Picture shown = Picture::Of(screen, rect);
    cairo_surface_destroy(screen);
    const std::string font = FontOf(hwnd);
    const auto [back, fore] = BackAndFore(shown);
    const Picture drawn = DrawnText(font.c_str(), text, fore, back);
    EXPECT_TRUE(shown.FindInk(drawn, back).has_value())
        << "the window does not show the text as " << font << " draws it, " << std::hex << fore << " on "
        << back;
    if (probes.empty()) {
        ExpectNoMissingGlyphBoxes(drawn, back);
    } else {
        ExpectGlyphsDrawn(font.c_str(), text, probes);
    }
}

void ExpectNoMissingGlyphBoxes(const Picture& text, LONG back) {
    for (LONG left = 0; left < text.Width();) {
        if (!HasInk(text, left, left + 1, back)) {
            ++left;
            continue;
        }
        LONG right = left + 1;
        while (right < text.Width() && HasInk(text, right, right + 1, back)) ++right;
        EXPECT_FALSE(IsMissingGlyphBox(text, left, right, back)) << "columns " << left << " to " << right;
        left = right;
    }
}

}  // namespace testsupport
