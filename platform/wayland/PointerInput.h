// The seat's pointer over our surfaces, fed to the input stream in screen coordinates. The compositor
// tells us of the pointer only while it is over one of our surfaces: when it leaves one, the input stream
// hears of a position just outside that surface, and outside the shown surfaces of ours that take the
// pointer and overlap it (the shown bar over the hidden indicator's strip, which the pointer may still be
// over), on the side it left by, so that the window system sees the pointer go elsewhere (the bar hides
// when the pointer leaves it).
#pragma once

#include <wayland-client.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "wayland/Globals.h"
#include "wayland/LayerSurface.h"

namespace platform::wayland {

class PointerInput {
  public:
    using RectOfSurface = std::function<std::optional<LayoutRect>(const wl_surface*)>;
    using ShownRects = std::function<std::vector<LayoutRect>()>;

    PointerInput(Globals& globals, RectOfSurface rectOf, ShownRects shownRects);
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The serial of the last button press on our surfaces, which a menu's grab names; none before one.
    std::optional<uint32_t> LastPressSerial() const { return lastPress_; }
    // Feeds the point outside the surface the pointer left, unless the events read since took it onto
    // another surface of ours (sway sends the leave and that enter in two frames): the bar must not hear the
    // pointer leave it for a moment, which would hide it.
    void FeedDeparture();

  private:
    static const wl_pointer_listener kListener;
    void OnCapabilities(uint32_t capabilities);
    static void OnEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
    static void OnLeave(void* data, wl_pointer*, uint32_t, wl_surface*);
    static void OnMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y);
    static void OnButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t button, uint32_t state);
    void Move(wl_fixed_t x, wl_fixed_t y);

    Globals& globals_;
    wl_seat* seat_;
    RectOfSurface rectOf_;
    ShownRects shownRects_;
    wl_pointer* pointer_ = nullptr;
    std::optional<LayoutRect> over_;  // the surface the pointer is over
    int x_ = 0, y_ = 0;               // its last position there, in the layout
    std::optional<POINTL> leftAt_;    // the point outside, fed once the events read are dispatched
    std::optional<uint32_t> lastPress_;
};

// A point of the layout just outside `rect`, beside (x, y) on the nearest side that is not the screen's
// edge; the point itself when every side is.
POINTL LayoutPointOutside(const LayoutRect& rect, int x, int y, int screenWidth, int screenHeight);
// The smallest rectangle that holds `rect` and each of `shown` that overlaps it or another one it holds.
LayoutRect RectWithOverlapping(const LayoutRect& rect, const std::vector<LayoutRect>& shown);
// A layout point in the window system's screen coordinates (y upwards).
POINTL ScreenPointOf(int x, int y);

}  // namespace platform::wayland
