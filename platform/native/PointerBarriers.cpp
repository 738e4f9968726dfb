#include "native/PointerBarriers.h"

#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <cmath>

#include "platform/win_inputstream.h"

namespace platform::native {
namespace {

constexpr int kBarrierXiMajor = 2;
constexpr int kBarrierXiMinor = 3;

// The stretch of [a1, a2) that [b1, b2) shares, empty when none.
std::pair<int, int> Shared(int a1, int a2, int b1, int b2) {
    return {std::max(a1, b1), std::min(a2, b2)};
}

}  // namespace

PointerBarriers::PointerBarriers(Display* display) : display_(display) {
    int event = 0, error = 0, fixesMajor = 0, fixesMinor = 0;
    int major = kBarrierXiMajor, minor = kBarrierXiMinor;
    available_ = XFixesQueryExtension(display_, &event, &error) &&
                 XFixesQueryVersion(display_, &fixesMajor, &fixesMinor) && fixesMajor >= 5 &&
                 XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error) &&
                 XIQueryVersion(display_, &major, &minor) == Success &&
                 (major > kBarrierXiMajor || (major == kBarrierXiMajor && minor >= kBarrierXiMinor));
}

void PointerBarriers::Update(const RootRectangle& area, const std::vector<Monitor>& monitors, bool stand) {
    if (!available_) return;
    std::vector<Edge> edges;
    const int left = area.x, top = area.y, right = area.x + area.width, bottom = area.y + area.height;
    // Heads that only Xinerama lists are X screens joined into one: the pointer crosses between them by
    // the server's own rules, and a barrier there would stop it for good.
    const bool joinedScreens =
        std::any_of(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.xineramaOnly; });
    for (const Monitor& other : joinedScreens ? std::vector<Monitor>{} : monitors) {
        const int oLeft = other.x, oTop = other.y, oRight = other.x + other.width,
                  oBottom = other.y + other.height;
        const auto [y1, y2] = Shared(top, bottom, oTop, oBottom);
        const auto [x1, x2] = Shared(left, right, oLeft, oRight);
        if (y1 < y2 && oLeft == right) edges.push_back({right, y1, right, y2, BarrierNegativeX});
        if (y1 < y2 && oRight == left) edges.push_back({left, y1, left, y2, BarrierPositiveX});
        if (x1 < x2 && oTop == bottom) edges.push_back({x1, bottom, x2, bottom, BarrierNegativeY});
        if (x1 < x2 && oBottom == top) edges.push_back({x1, top, x2, top, BarrierPositiveY});
    }
    const bool sameEdges = std::equal(edges.begin(), edges.end(), edges_.begin(), edges_.end(),
                                      [](const Edge& a, const Edge& b) {
                                          return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
                                      });
    if (sameEdges && stand == standing_) return;
    Lower();
    edges_ = std::move(edges);
    if (stand) Raise(edges_);
    standing_ = stand;
}

void PointerBarriers::Raise(const std::vector<Edge>& edges) {
    const Window root = DefaultRootWindow(display_);
    for (const Edge& edge : edges)
        barriers_.push_back(XFixesCreatePointerBarrier(display_, root, edge.x1, edge.y1, edge.x2, edge.y2,
                                                       edge.passes, 0, nullptr));
}

void PointerBarriers::Lower() {
    for (PointerBarrier barrier : barriers_) XFixesDestroyPointerBarrier(display_, barrier);
    barriers_.clear();
}

bool PointerBarriers::Handle(XEvent& event) {
    if (!available_ || event.type != GenericEvent || event.xcookie.extension != xiOpcode_ ||
        event.xcookie.evtype != XI_BarrierHit)
        return false;
    if (XGetEventData(display_, &event.xcookie)) {
        OnHit(event.xcookie.data);
        XFreeEventData(display_, &event.xcookie);
    }
    return true;
}

void PointerBarriers::OnHit(const void* barrierEvent) {
    const auto* hit = static_cast<const XIBarrierEvent*>(barrierEvent);
    const POINTL at = ScreenPointOfRoot(static_cast<int>(hit->root_x), static_cast<int>(hit->root_y));
    InputStream::MovePointer(at.x, at.y);
    if (hit->eventid != pushedEvent_) pushedEvent_ = hit->eventid, pushed_ = 0;
    pushed_ += std::abs(hit->dx) + std::abs(hit->dy);
    if (pushed_ >= kPushThrough) XIBarrierReleasePointer(display_, hit->deviceid, hit->barrier, hit->eventid);
}

}  // namespace platform::native
