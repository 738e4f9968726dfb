#include "wayland/XdgPopup.h"

namespace platform::wayland {

const xdg_surface_listener XdgPopup::kSurfaceListener = {
    .configure =
        [](void* data, xdg_surface* surface, uint32_t serial) {
            xdg_surface_ack_configure(surface, serial);
            auto& self = *static_cast<XdgPopup*>(data);
            if (self.events_.configured) self.events_.configured();
        },
};

const xdg_popup_listener XdgPopup::kPopupListener = {
    .configure =
        [](void* data, xdg_popup*, int32_t x, int32_t y, int32_t width, int32_t height) {
            auto& self = *static_cast<XdgPopup*>(data);
            self.placed_ = {self.parentPlaced_.left + x, self.parentPlaced_.top + y, width, height};
        },
    .popup_done =
        [](void* data, xdg_popup*) {
            auto& self = *static_cast<XdgPopup*>(data);
            if (self.events_.done) self.events_.done();
        },
    .repositioned = [](void*, xdg_popup*, uint32_t) {},  // never asked for: popups are made anew to move
};

// The anchor rectangle is the whole parent and the popup hangs from its top left corner by the window
// system's offset; where that would leave the output, the compositor slides it back on.
XdgPopup::XdgPopup(const Globals& globals, wl_surface* surface, const PopupParent& parent,
                   const LayoutRect& rect, std::optional<std::uint32_t> grabSerial, Events events)
    : parentPlaced_(parent.placed),
      placed_{parent.placed.left + rect.left - parent.rect.left,
              parent.placed.top + rect.top - parent.rect.top, rect.width, rect.height},
      events_(std::move(events)) {
    xdg_positioner* positioner = xdg_wm_base_create_positioner(globals.wmBase);
    xdg_positioner_set_size(positioner, rect.width, rect.height);
    xdg_positioner_set_anchor_rect(positioner, 0, 0, parent.placed.width, parent.placed.height);
    xdg_positioner_set_anchor(positioner, XDG_POSITIONER_ANCHOR_TOP_LEFT);
    xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
    xdg_positioner_set_offset(positioner, rect.left - parent.rect.left, rect.top - parent.rect.top);
    xdg_positioner_set_constraint_adjustment(positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X |
                                                             XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
    xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.wmBase, surface);
    xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, this);
    // A layer surface's popup is made without a parent and given to the layer surface.
    popup_ = xdg_surface_get_popup(xdgSurface_, parent.xdgSurface, positioner);
    xdg_popup_add_listener(popup_, &kPopupListener, this);
    if (parent.layer != nullptr) zwlr_layer_surface_v1_get_popup(parent.layer, popup_);
    if (grabSerial) xdg_popup_grab(popup_, globals.seat, *grabSerial);
    xdg_positioner_destroy(positioner);
}

XdgPopup::~XdgPopup() {
    xdg_popup_destroy(popup_);
    xdg_surface_destroy(xdgSurface_);
}

}  // namespace platform::wayland
