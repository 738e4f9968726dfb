// The popup role of one of our surfaces: an xdg_popup of another surface of ours (the bar's layer surface,
// a dialog's toplevel or a menu's popup), placed by an xdg_positioner where the window system puts the
// window relative to its parent, and slid by the compositor to stay on the output. A grabbing popup (a
// menu) takes the seat's grab with the serial of the press that opened it. The compositor's configure and
// popup_done reach the surface's owner.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "wayland/Globals.h"
#include "wayland/LayoutRect.h"

namespace platform::wayland {

// The surface a popup is made for: a layer surface or an xdg surface of ours, where the window system has
// it and where it shows (a popup may have been slid).
struct PopupParent {
    zwlr_layer_surface_v1* layer = nullptr;
    xdg_surface* xdgSurface = nullptr;
    LayoutRect rect;
    LayoutRect placed;
};

class XdgPopup {
  public:
    struct Events {
        std::function<void()> configured;
        std::function<void()> done;
    };

    // Gives `surface` the popup role (before its first commit); `grabSerial` for a grabbing popup.
    XdgPopup(const Globals& globals, wl_surface* surface, const PopupParent& parent, const LayoutRect& rect,
             std::optional<std::uint32_t> grabSerial, Events events);
    ~XdgPopup();
    XdgPopup(const XdgPopup&) = delete;
    XdgPopup& operator=(const XdgPopup&) = delete;

    xdg_surface* XdgSurface() const { return xdgSurface_; }
    // Where the compositor placed the popup: the window system's place until it has said.
    const LayoutRect& Placed() const { return placed_; }

  private:
    static const xdg_surface_listener kSurfaceListener;
    static const xdg_popup_listener kPopupListener;

    xdg_surface* xdgSurface_ = nullptr;
    xdg_popup* popup_ = nullptr;
    LayoutRect parentPlaced_;
    LayoutRect placed_;
    Events events_;
};

}  // namespace platform::wayland
