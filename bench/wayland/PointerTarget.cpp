#include "PointerTarget.h"

#include "wlr-layer-shell-unstable-v1-client.h"

namespace {

constexpr std::uint32_t kColour = 0xffff00ff;
constexpr int kConfigureTimeoutMs = 5000;

void OnClosed(void*, zwlr_layer_surface_v1*) {}
void OnMotion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
void OnButton(void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}

}  // namespace

PointerTarget::PointerTarget(const std::string& socket) : connection_(socket) {
    auto* compositor = connection_.Bind<wl_compositor>(wl_compositor_interface, 4);
    auto* shm = connection_.Bind<wl_shm>(wl_shm_interface, 1);
    auto* shell = connection_.Bind<zwlr_layer_shell_v1>(zwlr_layer_shell_v1_interface, 1);
    auto* seat = connection_.Bind<wl_seat>(wl_seat_interface, 1);
    if (compositor == nullptr || shm == nullptr || shell == nullptr || seat == nullptr) {
        why_ = "the compositor offers no layer-shell or seat";
        return;
    }
    pointer_ = wl_seat_get_pointer(seat);
    // The events of later versions never come to a version 1 pointer.
    static constexpr wl_pointer_listener kPointer = {OnEnter, OnLeave, OnMotion, OnButton, OnAxis,
                                                     nullptr, nullptr, nullptr,  nullptr,  nullptr};
    wl_pointer_add_listener(pointer_, &kPointer, this);
    surface_ = wl_compositor_create_surface(compositor);
    layer_ = zwlr_layer_shell_v1_get_layer_surface(shell, surface_, nullptr,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "pointer-target");
    static constexpr zwlr_layer_surface_v1_listener kLayer = {OnConfigure, OnClosed};
    zwlr_layer_surface_v1_add_listener(layer_, &kLayer, this);
    zwlr_layer_surface_v1_set_anchor(layer_,
                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    zwlr_layer_surface_v1_set_size(layer_, kSide, kSide);
    wl_surface_commit(surface_);
    if (!WaitFor(configured_, kConfigureTimeoutMs)) {
        why_ = "the target surface was never configured";
        return;
    }
    picture_ = std::make_unique<ShmPicture>(shm, kSide, kSide, WL_SHM_FORMAT_ARGB8888);
    picture_->Fill(kColour);
    wl_surface_attach(surface_, picture_->Buffer(), 0, 0);
    wl_surface_commit(surface_);
    wl_display_roundtrip(connection_.Display());
}

PointerTarget::~PointerTarget() {
    if (layer_ != nullptr) zwlr_layer_surface_v1_destroy(layer_);
    if (surface_ != nullptr) wl_surface_destroy(surface_);
    if (pointer_ != nullptr) wl_pointer_destroy(pointer_);
}

void PointerTarget::OnConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t,
                                std::uint32_t) {
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    static_cast<PointerTarget*>(data)->configured_ = true;
}

void PointerTarget::OnEnter(void* data, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {
    auto& self = *static_cast<PointerTarget*>(data);
    self.enteredAt_ = Clock::now();
    self.entered_ = true;
    self.left_ = false;
}

void PointerTarget::OnLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
    auto& self = *static_cast<PointerTarget*>(data);
    self.left_ = true;
    self.entered_ = false;
}

bool PointerTarget::WaitFor(const bool& flag, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!flag) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0) return false;
        connection_.DispatchFor(static_cast<int>(left) + 1);
    }
    return true;
}

std::optional<PointerTarget::Clock::time_point> PointerTarget::WaitForEnter(int timeoutMs) {
    if (!WaitFor(entered_, timeoutMs)) return std::nullopt;
    return enteredAt_;
}

bool PointerTarget::WaitForLeave(int timeoutMs) {
    return WaitFor(left_, timeoutMs);
}
