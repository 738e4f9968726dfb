#include "wayland/EdgeStrip.h"

#include "platform/win.h"

namespace platform::wayland {
namespace {

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

std::optional<LayoutRect> EdgeStripOf(const LayoutRect& rect, int screenWidth, int screenHeight) {
    struct Side {
        bool onEdge;
        int length;
        LayoutRect strip;
    };
    const int right = rect.left + rect.width, bottom = rect.top + rect.height;
    const Side sides[] = {
        {rect.top <= 0, rect.width, {rect.left, 0, rect.width, 1}},
        {bottom >= screenHeight, rect.width, {rect.left, screenHeight - 1, rect.width, 1}},
        {rect.left <= 0, rect.height, {0, rect.top, 1, rect.height}},
        {right >= screenWidth, rect.height, {screenWidth - 1, rect.top, 1, rect.height}},
    };
    // A window over the whole screen (the object desktop's, hidden) is no bar.
    if (sides[0].onEdge && sides[1].onEdge && sides[2].onEdge && sides[3].onEdge) return std::nullopt;
    const Side* best = nullptr;
    for (const Side& side : sides)
        if (side.onEdge && side.length > 0 && (best == nullptr || side.length > best->length)) best = &side;
    if (best == nullptr) return std::nullopt;
    return best->strip;
}

std::optional<LayoutRect> FreeEdgeStripOf(const LayoutRect& rect, const std::vector<LayoutRect>& shown) {
    const std::optional<LayoutRect> strip =
        EdgeStripOf(rect, static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)),
                    static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)));
    if (!strip) return std::nullopt;
    for (const LayoutRect& other : shown)
        if (Overlap(*strip, other)) return std::nullopt;
    return strip;
}

}  // namespace platform::wayland
