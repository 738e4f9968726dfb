// The activation edge of every location code, on the corners, the edges and the pixels next to a corner.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ActivationEdge.h"
#include "HookTestSupport.h"

namespace {

struct Probe {
    const char* name;
    USHORT x;
    USHORT y;
};

constexpr Probe kProbes[] = {
    {"bottom-left", 0, 0},
    {"bottom-right", kXMax, 0},
    {"top-left", 0, kYMax},
    {"top-right", kXMax, kYMax},
    {"bottom", 500, 0},
    {"top", 500, kYMax},
    {"left", 0, 300},
    {"right", kXMax, 300},
    {"middle", 500, 300},
    {"below top-left", 0, kYMax - 1},
    {"right of top-left", 1, kYMax},
    {"above bottom-right", kXMax, 1},
    {"left of bottom-right", kXMax - 1, 0},
};

struct LocationCase {
    ULONG location;
    std::set<std::string> activating;
};

const LocationCase kLocations[] = {
    {0, {}},
    {1, {"top-left", "top-right", "top", "right of top-left"}},
    {2, {"bottom-left", "bottom-right", "bottom", "left of bottom-right"}},
    {3, {"bottom-left", "top-left", "left", "below top-left"}},
    {4, {"bottom-right", "top-right", "right", "above bottom-right"}},
    {5, {"top-left"}},
    {6, {"top-right"}},
    {7, {"bottom-right"}},
    {8, {"bottom-left"}},
    {9, {"top-left"}},
    {10, {"top-right"}},
    {11, {"bottom-right"}},
    {12, {"bottom-left"}},
    {13, {}},
    {0xFFFFFFFF, {}},
};

}  // namespace

TEST(HookActivationEdge, EachLocationActivatesOnlyAtItsEdgeOrCorner) {
    for (const LocationCase& c : kLocations) {
        for (const Probe& p : kProbes) {
            EXPECT_EQ(IsAtLocationEdge(c.location, p.x, p.y, kXMax, kYMax), c.activating.contains(p.name))
                << "location " << c.location << ", pointer at " << p.name;
        }
    }
}

class HookActivationBlockers : public HookTest {};

// What stands in the way at the edge: capture, a visible system-modal window, a mouse button held.
TEST_F(HookActivationBlockers, CaptureSystemModalWindowAndButtonsBlockActivation) {
    const HWND other = CreateTopWindow(200, 200, 100, 100);
    EXPECT_TRUE(IsAtActivationEdge(shared, 500, 0));

    WinSetCapture(HWND_DESKTOP, other);
    EXPECT_FALSE(IsAtActivationEdge(shared, 500, 0)) << "capture";
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);

    WinSetSysModalWindow(HWND_DESKTOP, other);
    EXPECT_FALSE(IsAtActivationEdge(shared, 500, 0)) << "visible system-modal window";
    WinShowWindow(other, FALSE);
    EXPECT_TRUE(IsAtActivationEdge(shared, 500, 0)) << "an invisible system-modal window counts as none";
    WinSetSysModalWindow(HWND_DESKTOP, NULLHANDLE);

    for (ULONG button : {1u, 2u, 3u}) {
        platform::InputStream::Button(button, true);
        EXPECT_FALSE(IsAtActivationEdge(shared, 500, 0)) << "button " << button << " down";
        platform::InputStream::Button(button, false);
    }
    EXPECT_TRUE(IsAtActivationEdge(shared, 500, 0));
}
