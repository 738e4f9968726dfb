/*
 * Turns a location code into pixel positions in three steps: the code gives an edge, the edge and
 * sizes give a strip, and the strip gives each button's and flyover's corner. Coordinates start at
 * the lower left, so a top bar has the larger y. No state is kept between calls, so a strip must
 * be recomputed when the edge, button size or screen size changes.
 */
#include "bar/BarGeometry.h"

#include <array>

namespace {

constexpr std::array<BarEdge, 13> kEdgeOfLocation{
    BarEdge::None,                                                     // 0: never shown
    BarEdge::Top,  BarEdge::Bottom, BarEdge::Left,   BarEdge::Right,   // 1-4: whole edges
    BarEdge::Top,  BarEdge::Top,    BarEdge::Bottom, BarEdge::Bottom,  // 5-8: horizontal, from a corner
    BarEdge::Left, BarEdge::Right,  BarEdge::Right,  BarEdge::Left,    // 9-12: vertical, from a corner
};
static_assert(kEdgeOfLocation.size() == 13);

}  // namespace

BarEdge EdgeOfLocation(ULONG location) {
    return location < kEdgeOfLocation.size() ? kEdgeOfLocation[location] : BarEdge::None;
}

BarStrip ComputeStrip(BarEdge edge, LONG cxButton, LONG cyButton, LONG cxScreen, LONG cyScreen) {
    BarStrip strip{};
    if (edge == BarEdge::None) return strip;
    strip.xBar = edge == BarEdge::Right ? cxScreen - cxButton : 0;
    strip.yBar = edge == BarEdge::Top ? cyScreen - cyButton : 0;
    strip.cxBar = IsHorizontal(edge) ? cxScreen : cxButton;
    strip.cyBar = IsHorizontal(edge) ? cyButton : cyScreen;
    if (IsHorizontal(edge)) {
        // Two button widths are set aside for the arrows before the slots are counted. For a 1024
        // screen and 40-pixel buttons, room is 944: 23 slots with 24 left over, so each arrow is
        // 52 wide and 52 + 23 * 40 + 52 = 1024. An odd remainder leaves one pixel unused.
        const LONG room = cxScreen - 2 * cxButton;
        strip.cSlots = static_cast<ULONG>(room / cxButton);
        strip.cxArrow = cxButton + (room % cxButton) / 2;
        strip.arrows[0] = {0, 0, strip.cxArrow, cyButton, IDP_ARROW_LEFT};
        strip.arrows[1] = {cxScreen - strip.cxArrow, 0, strip.cxArrow, cyButton, IDP_ARROW_RIGHT};
    } else {
        const LONG room = cyScreen - 2 * cyButton;
        strip.cSlots = static_cast<ULONG>(room / cyButton);
        strip.cyArrow = cyButton + (room % cyButton) / 2;
        strip.arrows[0] = {0, 0, cxButton, strip.cyArrow, IDP_ARROW_DOWN};
        strip.arrows[1] = {0, cyScreen - strip.cyArrow, cxButton, strip.cyArrow, IDP_ARROW_UP};
    }
    return strip;
}

// Button corners are relative to the bar and flyover corners to the screen; `along` serves both
// because the bar starts at 0 in its long direction. A flyover wider than its button gets a
// negative offset: along 52, button 40 and flyover 100 give x = 22.
ButtonPlace PlaceButton(BarEdge edge, const BarStrip& strip, LONG cxButton, LONG cyButton, LONG along,
                        LONG fcx, LONG fcy, ScreenSize screen) {
    ButtonPlace place{};
    switch (edge) {
        case BarEdge::Top:
            place = {along, 0, along + (cxButton - fcx) / 2, strip.yBar - fcy};
            break;
        case BarEdge::Bottom:
            place = {along, 0, along + (cxButton - fcx) / 2, strip.cyBar};
            break;
        case BarEdge::Left:
            place = {0, along, strip.cxBar, along + (cyButton - fcy) / 2};
            break;
        case BarEdge::Right:
            place = {0, along, strip.xBar - fcx, along + (cyButton - fcy) / 2};
            break;
        case BarEdge::None:
            return place;
    }
    if (place.fx + fcx > screen.cx) place.fx = screen.cx - fcx;
    if (place.fy + fcy > screen.cy) place.fy = screen.cy - fcy;
    // Comes after the right-hand limit so that a flyover wider than the screen starts at x = 0 and
    // shows the beginning of its title.
    if (place.fx < 0) place.fx = 0;
    return place;
}
