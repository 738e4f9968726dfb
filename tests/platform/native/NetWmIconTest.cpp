// A client's _NET_WM_ICON becomes an icon only as far as its declared sizes fit its data.
#include <gtest/gtest.h>

#include <vector>

#include "native/NetWmIcon.h"
#include "platform/gpi_pointers.h"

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

}  // namespace
