// wayland_floor: the least any Wayland bar can do, the benchmark's yardstick. One layer surface on the top
// layer along the bottom edge, as high as the bar, whose two pictures are drawn before it starts: a clear
// one with a 1-pixel input strip along the bottom row (the bar hidden), and the bar's. The pointer
// entering the surface attaches the bar's picture with the whole surface as input, and commits; the
// pointer leaving it attaches the clear one with the strip again. Prints its ready line once the strip is
// on the screen.
#include <cstdio>
#include <memory>

#include "ShmPicture.h"
#include "WaylandConnection.h"
#include "wlr-layer-shell-unstable-v1-client.h"

namespace {

constexpr int kBarHeight = 30;
constexpr int kBoxWidth = 40;
constexpr int kBoxGap = 2;
constexpr int kBoxes = 20;
constexpr std::uint32_t kBackground = 0xff2060a0;
constexpr std::uint32_t kBox = 0xffa0c0e0;
constexpr std::uint32_t kClear = 0;
constexpr const char* kReadyLine = "wayland_floor: ready";

struct Floor {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    wl_region* strip = nullptr;
    std::unique_ptr<ShmPicture> clear;
    std::unique_ptr<ShmPicture> bar;
    int width = 0;
    bool configured = false;
};

void DrawBar(ShmPicture& bar) {
    bar.Fill(kBackground);
    for (int y = kBoxGap; y < kBarHeight - kBoxGap; ++y) {
        const auto row = bar.Row(y);
        for (int box = 0; box < kBoxes; ++box)
            for (int x = box * (kBoxWidth + kBoxGap); x < box * (kBoxWidth + kBoxGap) + kBoxWidth; ++x)
                if (x < bar.Width()) row[static_cast<std::size_t>(x)] = kBox;
    }
}

void Present(Floor& floor, bool shown) {
    wl_surface_set_input_region(floor.surface, shown ? nullptr : floor.strip);
    wl_surface_attach(floor.surface, shown ? floor.bar->Buffer() : floor.clear->Buffer(), 0, 0);
    wl_surface_damage_buffer(floor.surface, 0, 0, floor.width, kBarHeight);
    wl_surface_commit(floor.surface);
}

void OnConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t width,
                 std::uint32_t) {
    auto& floor = *static_cast<Floor*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    if (floor.configured) return;
    floor.configured = true;
    floor.width = static_cast<int>(width);
    floor.clear = std::make_unique<ShmPicture>(floor.shm, floor.width, kBarHeight, WL_SHM_FORMAT_ARGB8888);
    floor.bar = std::make_unique<ShmPicture>(floor.shm, floor.width, kBarHeight, WL_SHM_FORMAT_ARGB8888);
    floor.clear->Fill(kClear);
    DrawBar(*floor.bar);
    floor.strip = wl_compositor_create_region(floor.compositor);
    wl_region_add(floor.strip, 0, kBarHeight - 1, floor.width, 1);
    Present(floor, false);
}

void OnClosed(void*, zwlr_layer_surface_v1*) {}

void OnEnter(void* data, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {
    Present(*static_cast<Floor*>(data), true);
}

void OnLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
    Present(*static_cast<Floor*>(data), false);
}

void OnMotion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
void OnButton(void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}

}  // namespace

int main() {
    WaylandConnection connection;
    Floor floor;
    floor.compositor = connection.Bind<wl_compositor>(wl_compositor_interface, 4);
    floor.shm = connection.Bind<wl_shm>(wl_shm_interface, 1);
    auto* shell = connection.Bind<zwlr_layer_shell_v1>(zwlr_layer_shell_v1_interface, 1);
    // Version 1 of the seat: a pointer with enter, leave, motion, button and axis only.
    auto* seat = connection.Bind<wl_seat>(wl_seat_interface, 1);
    if (floor.compositor == nullptr || floor.shm == nullptr || shell == nullptr || seat == nullptr) {
        std::fprintf(stderr, "wayland_floor: no compositor with layer-shell and a seat\n");
        return 1;
    }
    wl_pointer* pointer = wl_seat_get_pointer(seat);
    // The events of later versions never come to a version 1 pointer.
    static constexpr wl_pointer_listener kPointer = {OnEnter, OnLeave, OnMotion, OnButton, OnAxis,
                                                     nullptr, nullptr, nullptr,  nullptr,  nullptr};
    wl_pointer_add_listener(pointer, &kPointer, &floor);
    floor.surface = wl_compositor_create_surface(floor.compositor);
    floor.layer = zwlr_layer_shell_v1_get_layer_surface(shell, floor.surface, nullptr,
                                                        ZWLR_LAYER_SHELL_V1_LAYER_TOP, "floor");
    static constexpr zwlr_layer_surface_v1_listener kLayer = {OnConfigure, OnClosed};
    zwlr_layer_surface_v1_add_listener(floor.layer, &kLayer, &floor);
    zwlr_layer_surface_v1_set_anchor(floor.layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                      ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                      ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_size(floor.layer, 0, kBarHeight);
    wl_surface_commit(floor.surface);
    while (!floor.configured && connection.DispatchFor(-1)) {
    }
    wl_display_roundtrip(connection.Display());
    std::printf("%s\n", kReadyLine);
    std::fflush(stdout);
    while (wl_display_dispatch(connection.Display()) >= 0) {
    }
    return 0;
}
