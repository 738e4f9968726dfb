// Pointer barriers on the inner edges of the platform's screen: where the chosen monitor's edge touches
// another monitor, the pointer would pass through it and never rest on the edge that shows the bar. An
// XFixes barrier along each such edge stops it there; a hit feeds the stopped pointer's position to the
// input stream (the bar's hook then sees it at the edge). Pushing on past kPushThrough pixels lets the
// pointer through, and no barrier stands while a panel of ours (the bar, a menu) is shown, so the pointer
// can cross to the other monitor.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <vector>

#include "native/ScreenArea.h"
#include "platform/native.h"

namespace platform::native {

class PointerBarriers {
  public:
    // Their hits (XI_BarrierHit) are selected on the root with the raw events (RawInput).
    // The barriers go with the connection (the server removes a client's barriers as it closes).
    explicit PointerBarriers(Display* display);
    PointerBarriers(const PointerBarriers&) = delete;
    PointerBarriers& operator=(const PointerBarriers&) = delete;

    // The barriers for `area` among `monitors`, standing or not as `stand` says; nothing is sent when
    // neither changed.
    void Update(const RootRectangle& area, const std::vector<Monitor>& monitors, bool stand);
    // Feeds a barrier hit to the input stream; false for any other event.
    bool Handle(XEvent& event);
    // How many barriers stand now (for tests).
    std::size_t Standing() const { return barriers_.size(); }

  private:
    struct Edge {
        int x1, y1, x2, y2;
        int passes;  // the direction the pointer may cross it in: back into the screen
    };
    static constexpr double kPushThrough = 200.0;

    void Raise(const std::vector<Edge>& edges);
    void Lower();
    void OnHit(const void* barrierEvent);

    Display* display_;
    int xiOpcode_ = 0;
    bool available_ = false;
    std::vector<Edge> edges_;
    std::vector<PointerBarrier> barriers_;
    bool standing_ = false;
    unsigned int pushedEvent_ = 0;  // the hit series being pushed through
    double pushed_ = 0;
};

}  // namespace platform::native
