#include "tasks/IndicatorGeometry.h"

#include <iterator>

namespace {

// Where a side of the rectangle starts: at 0, or `width` short of the screen's far edge.
enum class Start { Near, Far };
// How long a side is: the whole screen, or the indicator's width.
enum class Span { Screen, Width };

struct Placement {
    Start x;
    Start y;
    Span cx;
    Span cy;
};

// Indexed by location code: 1-4 lines along an edge, 5-12 squares in the corner that shows the bar.
constexpr Placement kPlacements[] = {
    {},                                                     // 0: not placed
    {Start::Near, Start::Far, Span::Screen, Span::Width},   // 1: top edge
    {Start::Near, Start::Near, Span::Screen, Span::Width},  // 2: bottom edge
    {Start::Near, Start::Near, Span::Width, Span::Screen},  // 3: left edge
    {Start::Far, Start::Near, Span::Width, Span::Screen},   // 4: right edge
    {Start::Near, Start::Far, Span::Width, Span::Width},    // 5: top-left corner
    {Start::Far, Start::Far, Span::Width, Span::Width},     // 6: top-right corner
    {Start::Far, Start::Near, Span::Width, Span::Width},    // 7: bottom-right corner
    {Start::Near, Start::Near, Span::Width, Span::Width},   // 8: bottom-left corner
    {Start::Near, Start::Far, Span::Width, Span::Width},    // 9: top-left corner
    {Start::Far, Start::Far, Span::Width, Span::Width},     // 10: top-right corner
    {Start::Far, Start::Near, Span::Width, Span::Width},    // 11: bottom-right corner
    {Start::Near, Start::Near, Span::Width, Span::Width},   // 12: bottom-left corner
};
static_assert(std::size(kPlacements) == 13);

constexpr ULONG kNotPlaced = 0;

LONG StartOf(Start start, LONG width, LONG screen) {
    return start == Start::Near ? 0 : screen - width;
}

LONG LengthOf(Span span, LONG width, LONG screen) {
    return span == Span::Screen ? screen : width;
}

}  // namespace

std::optional<IndicatorRect> IndicatorGeometry(ULONG location, LONG width, LONG cxScreen, LONG cyScreen) {
    if (location == kNotPlaced || location >= std::size(kPlacements)) return std::nullopt;
    const Placement& p = kPlacements[location];
    return IndicatorRect{StartOf(p.x, width, cxScreen), StartOf(p.y, width, cyScreen),
                         LengthOf(p.cx, width, cxScreen), LengthOf(p.cy, width, cyScreen)};
}
