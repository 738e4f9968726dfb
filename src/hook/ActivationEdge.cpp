/*
 * Decides whether the pointer's position may bring up the bar. The location code selects an edge
 * or corner from a table, and the coordinates are compared with the screen limits. Only after a
 * match is PM asked about capture, a system-modal window and the mouse buttons, so most positions
 * cost no PM call. HookShared is only read.
 */
#include "ActivationEdge.h"

#include <iterator>

#include "platform/win.h"

namespace {

enum class Edge { None, Top, Bottom, Left, Right, TopLeft, TopRight, BottomRight, BottomLeft };

// Indexed by location code: 1-4 whole edges, 5-8 horizontal bars and 9-12 vertical bars shown from a corner.
constexpr Edge kEdgeOfLocation[] = {
    Edge::None,     Edge::Top,         Edge::Bottom,      Edge::Left,       Edge::Right,
    Edge::TopLeft,  Edge::TopRight,    Edge::BottomRight, Edge::BottomLeft, Edge::TopLeft,
    Edge::TopRight, Edge::BottomRight, Edge::BottomLeft,
};
static_assert(std::size(kEdgeOfLocation) == 13);

bool IsButtonDown(LONG vkButton) {
    // The high bit means that the button is down; the low bit is the toggle state and must not
    // count.
    return (WinGetKeyState(HWND_DESKTOP, vkButton) & 0x8000) != 0;
}

}  // namespace

bool IsAtLocationEdge(ULONG location, USHORT x, USHORT y, LONG xMax, LONG yMax) {
    if (location >= std::size(kEdgeOfLocation)) return false;
    // PM counts y upwards from the bottom row. With xMax 1023 and yMax 767, location 6 (TopRight)
    // matches (1023, 767) but not (1022, 767).
    const bool left = x == 0, right = x == xMax, bottom = y == 0, top = y == yMax;
    switch (kEdgeOfLocation[location]) {
        case Edge::None:
            return false;
        case Edge::Top:
            return top;
        case Edge::Bottom:
            return bottom;
        case Edge::Left:
            return left;
        case Edge::Right:
            return right;
        case Edge::TopLeft:
            return left && top;
        case Edge::TopRight:
            return right && top;
        case Edge::BottomRight:
            return right && bottom;
        case Edge::BottomLeft:
            return left && bottom;
    }
    return false;
}

HWND VisibleSysModalWindow() {
    const HWND hwnd = WinQuerySysModalWindow(HWND_DESKTOP);
    return hwnd != NULLHANDLE && WinIsWindowVisible(hwnd) ? hwnd : NULLHANDLE;
}

bool IsAtActivationEdge(const HookShared& shared, USHORT x, USHORT y) {
    if (!IsAtLocationEdge(shared.location, x, y, shared.xMax, shared.yMax)) return false;
    if (WinQueryCapture(HWND_DESKTOP) != NULLHANDLE || VisibleSysModalWindow() != NULLHANDLE) return false;
    return !IsButtonDown(VK_BUTTON1) && !IsButtonDown(VK_BUTTON2) && !IsButtonDown(VK_BUTTON3);
}
