// A client's _NET_WM_ICON becomes an icon only as far as its declared sizes fit its data.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "IconPixels.h"
#include "native/NetWmIcon.h"
#include "platform/gpi_pointers.h"
#include "platform/gpi_surface.h"

namespace {

using Items = std::vector<unsigned long>;

// Lays out one image as the property does: width, height, then w * h pixels. Image(0, 16) is just
// the two sizes, as 0 * 16 adds no pixel.
Items Image(unsigned long w, unsigned long h, unsigned long argb = 0xFF336699) {
    Items items{w, h};
    items.resize(2 + w * h, argb);
    return items;
}

Items Joined(std::initializer_list<Items> parts) {
    Items all;
    for (const Items& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Shortens the data but leaves the declared sizes alone: Cut(Image(32, 32), 100) declares 1024
// pixels and holds 98.
Items Cut(Items items, std::size_t size) {
    items.resize(size);
    return items;
}

struct IconCase {
    const char* name;
    Items items;
    bool iconExpected;
};

TEST(NetWmIconTest, OnlyImagesThatFitTheirDataAreUsed) {
    // The sides of 1u << 31 multiply to 0 in 32-bit arithmetic, so a check of the product alone
    // could take that image for one that fits.
    const IconCase cases[] = {
        {"nothing", {}, false},
        {"a size without pixels", {32, 32}, false},
        {"fewer pixels than declared", Cut(Image(32, 32), 100), false},
        {"a zero width", Image(0, 16), false},
        {"a side beyond any icon", {1u << 31, 1u << 31, 0, 0}, false},
        {"one image", Image(48, 48), true},
        {"a small and a large image", Joined({Image(16, 16), Image(256, 256)}), true},
        {"a good image before a broken one", Joined({Image(16, 16), Cut(Image(32, 32), 10)}), true},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HPOINTER icon = platform::native::IconFromNetWmIcon(c.items);
        EXPECT_EQ(icon != NULLHANDLE, c.iconExpected);
        if (icon == NULLHANDLE) continue;
        POINTERINFO info{};
        EXPECT_TRUE(WinQueryPointerInfo(icon, &info));
        // fPointer is false for an icon and true for a mouse pointer.
        EXPECT_FALSE(info.fPointer);
        WinDestroyPointer(icon);
    }
}

// The colour at the middle of the icon's 32 x 32 image or of its 16 x 16 one, as 0xRRGGBB.
std::uint32_t MiddleColour(HPOINTER icon, bool mini) {
    const int middle = mini ? 8 : 16;
    return IconPixel(icon, mini, middle, middle) & 0xFFFFFF;
}

constexpr unsigned long kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Each variant comes from the image whose size is nearest its own (of two as near, the larger).
TEST(NetWmIconTest, EachVariantComesFromTheImageNearestItsSize) {
    const struct {
        const char* name;
        Items items;
        std::uint32_t big, mini;
    } cases[] = {
        {"24 and 256", Joined({Image(24, 24, kRed), Image(256, 256, kGreen)}), 0xFF0000, 0xFF0000},
        {"16, 30 and 48", Joined({Image(48, 48, kGreen), Image(30, 30, kRed), Image(16, 16, kBlue)}),
         0xFF0000, 0x0000FF},
        {"8 and 24 are as near 16", Joined({Image(8, 8, kBlue), Image(24, 24, kRed)}), 0xFF0000, 0xFF0000},
        {"one large image", Image(128, 128, kGreen), 0x00FF00, 0x00FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HPOINTER icon = platform::native::IconFromNetWmIcon(c.items);
        ASSERT_NE(icon, NULLHANDLE);
        EXPECT_EQ(MiddleColour(icon, false), c.big);
        EXPECT_EQ(MiddleColour(icon, true), c.mini);
        WinDestroyPointer(icon);
    }
}

// At device scale 2 the icon is the image nearest 64 x 64, kept at that size, and its variant the one
// nearest 32 x 32 (of two as near, the larger).
TEST(NetWmIconTest, AtScaleTwoTheImagesNearest64And32AreKept) {
    platform::SetDeviceScale(2, 192);
    const struct {
        const char* name;
        Items items;
        std::uint32_t big, mini;
    } cases[] = {
        {"16, 32 and 64", Joined({Image(16, 16, kBlue), Image(32, 32, kRed), Image(64, 64, kGreen)}),
         0x00FF00, 0xFF0000},
        {"48 and 80 are as near 64", Joined({Image(48, 48, kRed), Image(80, 80, kGreen)}), 0x00FF00,
         0xFF0000},
        {"16 and 48 are as near 32", Joined({Image(16, 16, kBlue), Image(48, 48, kRed)}), 0xFF0000, 0xFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HPOINTER icon = platform::native::IconFromNetWmIcon(c.items);
        ASSERT_NE(icon, NULLHANDLE);
        EXPECT_EQ(cairo_image_surface_get_width(platform::gpi::FindPointer(icon)->Image(false)), 64);
        EXPECT_EQ(cairo_image_surface_get_width(platform::gpi::FindPointer(icon)->Image(true)), 32);
        EXPECT_EQ(IconPixel(icon, false, 32, 32) & 0xFFFFFF, c.big);
        EXPECT_EQ(IconPixel(icon, true, 16, 16) & 0xFFFFFF, c.mini);
        WinDestroyPointer(icon);
    }
    platform::SetDeviceScale(1, 96);
}

}  // namespace
