#include "wayland/LayerSurface.h"

#include <algorithm>
#include <cstring>

#include "platform/gpi_surface.h"

namespace platform::wayland {
namespace {

constexpr std::uint32_t kAnchorTopLeft = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT;
// Placed by the layout's coordinates: other surfaces' exclusive zones do not push it.
constexpr int kIgnoreExclusiveZones = -1;

std::uint64_t surfacesMade = 0;

}  // namespace

LayerSurface::LayerSurface(const Globals& globals) : globals_(globals), scale_(QueryDeviceScale()) {}

LayerSurface::~LayerSurface() {
    Destroy();
}

const xdg_surface_listener LayerSurface::kXdgSurfaceListener = {
    .configure =
        [](void* data, xdg_surface* surface, uint32_t serial) {
            xdg_surface_ack_configure(surface, serial);
            static_cast<LayerSurface*>(data)->configured_ = true;
        },
};

// The dialog keeps its own size: the compositor's suggestions are not taken.
const xdg_toplevel_listener LayerSurface::kToplevelListener = {
    .configure = [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {},
    .close =
        [](void* data, xdg_toplevel*) {
            auto& self = *static_cast<LayerSurface*>(data);
            if (self.onClose_) self.onClose_();
        },
    .configure_bounds = [](void*, xdg_toplevel*, int32_t, int32_t) {},
    .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
};

void LayerSurface::MakeDialog(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
}

void LayerSurface::MakePopup(const PopupParent& parent, std::optional<std::uint32_t> grabSerial,
                             std::function<void()> onDone) {
    popupParent_ = parent;
    grabSerial_ = grabSerial;
    onPopupDone_ = std::move(onDone);
}

PopupParent LayerSurface::AsParent() const {
    return {layer_, popup_ ? popup_->XdgSurface() : xdgSurface_, rect_, Placed()};
}

void LayerSurface::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    if (toplevel_ != nullptr) xdg_toplevel_set_title(toplevel_, title_.c_str());
}

void LayerSurface::Place(const LayoutRect& rect) {
    if (rect == rect_) return;
    Resized(rect);
    if (surface_ != nullptr) {
        Arrange();
        wl_surface_commit(surface_);
    }
}

// Takes `rect`; true when its size changed (the pixels are then all to be sent).
bool LayerSurface::Resized(const LayoutRect& rect) {
    const bool sized = rect.width != rect_.width || rect.height != rect_.height;
    rect_ = rect;
    if (sized) {
        pixels_.assign(static_cast<std::size_t>(BufferWidth()) * static_cast<std::size_t>(BufferHeight()), 0);
        pictured_ = false;
        damageTop_ = 0, damageBottom_ = BufferHeight();
    }
    return sized;
}

void LayerSurface::Show(bool shown) {
    if (!shown) return Destroy();
    if (surface_ == nullptr) return Create();
    if (parked_) Unpark();
}

void LayerSurface::Park(const LayoutRect& rect, std::optional<LayoutRect> strip) {
    if (parked_ && rect == rect_ && strip == strip_) return;
    if (surface_ == nullptr) {
        Resized(rect);
        Create();
    }
    // The compositor arranges every layer surface of the output again when one's layer state changes:
    // that is sent only when it did.
    const bool moved = rect != rect_, keyboardTaken = keyboard_ != Keyboard::None;
    if (Resized(rect) || !parked_) clearSent_ = false;
    parked_ = true;
    strip_ = strip;
    keyboard_ = Keyboard::None;
    if (moved || keyboardTaken) Arrange();
    if (!strip) {
        SetInputRegion(LayoutRect{});
    } else {
        SetInputRegion(
            LayoutRect{strip->left - rect_.left, strip->top - rect_.top, strip->width, strip->height});
    }
    if (configured_ && !clearSent_) return AttachClear();
    wl_surface_commit(surface_);
}

// Shown again: the whole surface takes the pointer (a flyover's none) and its pixels are sent in full at
// the next Flush, one commit.
void LayerSurface::Unpark() {
    parked_ = false;
    strip_.reset();
    if (passesPointer_) {
        SetInputRegion(LayoutRect{});
    } else {
        wl_surface_set_input_region(surface_, nullptr);
    }
    damageTop_ = 0, damageBottom_ = BufferHeight();
}

// The input region of the next commit: `input` in the surface's coordinates.
void LayerSurface::SetInputRegion(std::optional<LayoutRect> input) {
    wl_region* region = wl_compositor_create_region(globals_.compositor);
    if (input && input->width > 0 && input->height > 0)
        wl_region_add(region, input->left, input->top, input->width, input->height);
    wl_surface_set_input_region(surface_, region);
    wl_region_destroy(region);
}

void LayerSurface::AttachClear() {
    if (!clear_.Resize(globals_.shm, BufferWidth(), BufferHeight())) return wl_surface_commit(surface_);
    clear_.Attach(surface_);
    wl_surface_damage_buffer(surface_, 0, 0, BufferWidth(), BufferHeight());
    clearSent_ = true;
    wl_surface_commit(surface_);
}

void LayerSurface::SetKeyboard(Keyboard keyboard) {
    if (keyboard == keyboard_) return;
    keyboard_ = keyboard;
    if (layer_ != nullptr) {
        Arrange();
        wl_surface_commit(surface_);
    }
}

void LayerSurface::Update(std::span<const std::uint32_t> pixels) {
    if (pixels.size() != pixels_.size() || rect_.width == 0) return;
    pictured_ = true;
    const auto width = static_cast<std::size_t>(BufferWidth());
    for (int row = 0; row < BufferHeight(); ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * width;
        if (std::memcmp(&pixels_[at], &pixels[at], width * sizeof(std::uint32_t)) == 0) continue;
        std::memcpy(&pixels_[at], &pixels[at], width * sizeof(std::uint32_t));
        if (damageTop_ == damageBottom_) damageTop_ = damageBottom_ = row;
        damageTop_ = std::min(damageTop_, row);
        damageBottom_ = std::max(damageBottom_, row + 1);
    }
}

void LayerSurface::Flush() {
    if (parked_) {
        // A surface parked before its first configure shows its clear picture once configured.
        if (configured_ && !clearSent_) AttachClear();
        return;
    }
    if (!configured_ || popupDone_ || frame_ != nullptr || damageTop_ == damageBottom_) return;
    ShmBuffer* buffer = FreeBuffer();
    if (buffer == nullptr) return;
    std::memcpy(buffer->Row(0), pixels_.data(), pixels_.size() * sizeof(std::uint32_t));
    buffer->Attach(surface_);
    wl_surface_damage_buffer(surface_, 0, damageTop_, BufferWidth(), damageBottom_ - damageTop_);
    damageTop_ = damageBottom_ = 0;
    framed_ = true;
    frame_ = wl_surface_frame(surface_);
    static constexpr wl_callback_listener kFrameListener = {OnFrameDone};
    wl_callback_add_listener(frame_, &kFrameListener, this);
    wl_surface_commit(surface_);
}

ShmBuffer* LayerSurface::FreeBuffer() {
    for (ShmBuffer& buffer : buffers_) {
        if (buffer.Busy()) continue;
        return buffer.Resize(globals_.shm, BufferWidth(), BufferHeight()) ? &buffer : nullptr;
    }
    return nullptr;
}

void LayerSurface::CreateDialog() {
    xdgSurface_ = xdg_wm_base_get_xdg_surface(globals_.wmBase, surface_);
    xdg_surface_add_listener(xdgSurface_, &kXdgSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
    xdg_toplevel_set_app_id(toplevel_, kOwnAppId);
    xdg_toplevel_set_title(toplevel_, title_.c_str());
    // The compositor's decorations move the dialog, which a client cannot place; the frame keeps its own
    // title bar too (see the README).
    if (globals_.decorations != nullptr) {
        decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(globals_.decorations, toplevel_);
        // Whichever mode the compositor answers, the frame draws the same.
        static constexpr zxdg_toplevel_decoration_v1_listener kDecorationListener = {
            .configure = [](void*, zxdg_toplevel_decoration_v1*, uint32_t) {},
        };
        zxdg_toplevel_decoration_v1_add_listener(decoration_, &kDecorationListener, nullptr);
        zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
    Arrange();
    wl_surface_commit(surface_);
    damageTop_ = 0, damageBottom_ = BufferHeight();
}

void LayerSurface::CreatePopup() {
    popup_ = std::make_unique<XdgPopup>(globals_, surface_, *popupParent_, rect_, grabSerial_,
                                        XdgPopup::Events{.configured =
                                                             [this] {
                                                                 configured_ = true;
                                                                 everConfigured_ = true;
                                                             },
                                                         .done =
                                                             [this] {
                                                                 popupDone_ = true;
                                                                 if (onPopupDone_) onPopupDone_();
                                                             }});
    wl_surface_commit(surface_);
    damageTop_ = 0, damageBottom_ = BufferHeight();
}

void LayerSurface::Create() {
    surface_ = wl_compositor_create_surface(globals_.compositor);
    wl_surface_set_buffer_scale(surface_, scale_);
    generation_ = ++surfacesMade;
    if (passesPointer_) {
        wl_region* nowhere = wl_compositor_create_region(globals_.compositor);
        wl_surface_set_input_region(surface_, nowhere);
        wl_region_destroy(nowhere);
    }
    if (popupParent_ && globals_.wmBase != nullptr) return CreatePopup();
    if (onClose_ && globals_.wmBase != nullptr) return CreateDialog();
    layer_ = zwlr_layer_shell_v1_get_layer_surface(globals_.layerShell, surface_, globals_.barOutput,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_TOP, kOwnAppId);
    static constexpr zwlr_layer_surface_v1_listener kLayerListener = {OnConfigure, OnClosed};
    zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
    zwlr_layer_surface_v1_set_anchor(layer_, kAnchorTopLeft);
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, kIgnoreExclusiveZones);
    Arrange();
    wl_surface_commit(surface_);
    // A new surface shows nothing until its first frame: all of it is sent then.
    damageTop_ = 0, damageBottom_ = BufferHeight();
}

void LayerSurface::Arrange() {
    if (toplevel_ != nullptr) {
        xdg_toplevel_set_min_size(toplevel_, rect_.width, rect_.height);
        xdg_toplevel_set_max_size(toplevel_, rect_.width, rect_.height);
        return;
    }
    if (layer_ == nullptr) return;  // a popup is placed once, when it is made
    zwlr_layer_surface_v1_set_size(layer_, static_cast<uint32_t>(rect_.width),
                                   static_cast<uint32_t>(rect_.height));
    zwlr_layer_surface_v1_set_margin(layer_, rect_.top, 0, 0, rect_.left);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer_, keyboard_ == Keyboard::Exclusive ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE
                                                 : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
}

void LayerSurface::Destroy() {
    if (frame_ != nullptr) wl_callback_destroy(frame_);
    popup_.reset();
    if (decoration_ != nullptr) zxdg_toplevel_decoration_v1_destroy(decoration_);
    if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_ != nullptr) xdg_surface_destroy(xdgSurface_);
    if (layer_ != nullptr) zwlr_layer_surface_v1_destroy(layer_);
    if (surface_ != nullptr) wl_surface_destroy(surface_);
    frame_ = nullptr, decoration_ = nullptr, toplevel_ = nullptr, xdgSurface_ = nullptr, layer_ = nullptr;
    surface_ = nullptr;
    configured_ = false, framed_ = false;
    parked_ = false, clearSent_ = false;
    strip_.reset();
}

void LayerSurface::OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t,
                               uint32_t) {
    auto& self = *static_cast<LayerSurface*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    self.configured_ = true;
}

// The compositor took the surface away (its output went): it is made anew at the next show.
void LayerSurface::OnClosed(void* data, zwlr_layer_surface_v1*) {
    static_cast<LayerSurface*>(data)->Destroy();
}

void LayerSurface::OnFrameDone(void* data, wl_callback* callback, uint32_t) {
    auto& self = *static_cast<LayerSurface*>(data);
    wl_callback_destroy(callback);
    self.frame_ = nullptr;
}

}  // namespace platform::wayland
