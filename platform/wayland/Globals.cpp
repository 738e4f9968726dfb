#include "wayland/Globals.h"

#include <algorithm>
#include <cstring>

#include "wayland/Outputs.h"

namespace platform::wayland {
namespace {

constexpr std::uint32_t kCompositorVersion = 4;
constexpr std::uint32_t kSeatVersion = 5;
constexpr std::uint32_t kXdgOutputsVersion = 3;
constexpr std::uint32_t kLayerShellVersion = 3;
constexpr std::uint32_t kToplevelsVersion = 3;

template <typename T>
T* BindGlobal(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t offered,
              std::uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

void OnSeatName(void*, wl_seat*, const char*) {}

void OnPing(void*, xdg_wm_base* wmBase, uint32_t serial) {
    xdg_wm_base_pong(wmBase, serial);
}

constexpr xdg_wm_base_listener kWmBaseListener = {OnPing};

void OnCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    auto& globals = *static_cast<Globals*>(data);
    globals.seatCapabilities = capabilities;
    if (globals.onPointerCapability) globals.onPointerCapability(capabilities);
    if (globals.onKeyboardCapability) globals.onKeyboardCapability(capabilities);
}

constexpr wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto& globals = *static_cast<Globals*>(data);
    const auto is = [&](const wl_interface& wanted) { return std::strcmp(interface, wanted.name) == 0; };
    if (is(wl_compositor_interface)) {
        globals.compositor =
            BindGlobal<wl_compositor>(registry, name, &wl_compositor_interface, version, kCompositorVersion);
    } else if (is(wl_shm_interface)) {
        globals.shm = BindGlobal<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (is(wl_seat_interface) && globals.seat == nullptr) {
        globals.seat = BindGlobal<wl_seat>(registry, name, &wl_seat_interface, version, kSeatVersion);
        wl_seat_add_listener(globals.seat, &kSeatListener, &globals);
    } else if (is(xdg_wm_base_interface)) {
        globals.wmBase = BindGlobal<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 1);
        xdg_wm_base_add_listener(globals.wmBase, &kWmBaseListener, nullptr);
    } else if (is(zwlr_layer_shell_v1_interface)) {
        globals.layerShell = BindGlobal<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface,
                                                             version, kLayerShellVersion);
    } else if (is(zxdg_decoration_manager_v1_interface)) {
        globals.decorations = BindGlobal<zxdg_decoration_manager_v1>(
            registry, name, &zxdg_decoration_manager_v1_interface, version, 1);
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface)) {
        globals.toplevelsName = name;
        globals.toplevelsVersion = version;
    } else if (is(zxdg_output_manager_v1_interface)) {
        globals.xdgOutputs = BindGlobal<zxdg_output_manager_v1>(
            registry, name, &zxdg_output_manager_v1_interface, version, kXdgOutputsVersion);
        DescribeOutputs(globals);
    } else if (is(wl_output_interface)) {
        globals.outputs.push_back(BindOutput(globals, name, version));
        DescribeOutputs(globals);
    }
}

void OnGlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto& globals = *static_cast<Globals*>(data);
    const auto removed = std::erase_if(globals.outputs, [&](const std::unique_ptr<Output>& output) {
        if (output->name != name) return false;
        if (globals.barOutput == output->output) globals.barOutput = nullptr;
        ReleaseOutput(*output);
        return true;
    });
    if (removed > 0 && globals.onOutputsChanged) globals.onOutputsChanged();
}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

}  // namespace

bool Globals::Bind(wl_display* display) {
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, this);
    // The first roundtrip lists the globals, the second delivers the outputs' first events.
    return wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
}

std::vector<std::string> Globals::Missing() const {
    std::vector<std::string> missing;
    const auto need = [&](const void* global, const wl_interface& interface) {
        if (global == nullptr) missing.emplace_back(interface.name);
    };
    need(compositor, wl_compositor_interface);
    need(shm, wl_shm_interface);
    need(seat, wl_seat_interface);
    need(layerShell, zwlr_layer_shell_v1_interface);
    if (toplevelsName == 0) missing.emplace_back(zwlr_foreign_toplevel_manager_v1_interface.name);
    if (outputs.empty()) missing.emplace_back(wl_output_interface.name);
    return missing;
}

zwlr_foreign_toplevel_manager_v1* Globals::BindToplevels() {
    if (toplevels == nullptr && toplevelsName != 0)
        toplevels = BindGlobal<zwlr_foreign_toplevel_manager_v1>(registry, toplevelsName,
                                                                 &zwlr_foreign_toplevel_manager_v1_interface,
                                                                 toplevelsVersion, kToplevelsVersion);
    return toplevels;
}

void Globals::Release() {
    for (const auto& output : outputs) ReleaseOutput(*output);
    outputs.clear();
    if (xdgOutputs != nullptr) zxdg_output_manager_v1_destroy(xdgOutputs);
    if (toplevels != nullptr) zwlr_foreign_toplevel_manager_v1_destroy(toplevels);
    if (decorations != nullptr) zxdg_decoration_manager_v1_destroy(decorations);
    if (layerShell != nullptr) zwlr_layer_shell_v1_destroy(layerShell);
    if (wmBase != nullptr) xdg_wm_base_destroy(wmBase);
    if (seat != nullptr) wl_seat_destroy(seat);
    if (shm != nullptr) wl_shm_destroy(shm);
    if (compositor != nullptr) wl_compositor_destroy(compositor);
    if (registry != nullptr) wl_registry_destroy(registry);
    *this = Globals{};
}

}  // namespace platform::wayland
