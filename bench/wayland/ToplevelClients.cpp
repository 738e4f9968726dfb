// wayland_toplevels N: the benchmark's clients, N small xdg toplevels (app id "bench-client", titles
// "Client 1" to "Client N") on one connection, all showing one shared picture. Prints its ready line once
// every toplevel has been configured and has committed its picture, then answers the compositor until it
// is ended.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ShmPicture.h"
#include "WaylandConnection.h"
#include "xdg-shell-client.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;
constexpr std::uint32_t kColour = 0xff708050;
constexpr char kAppId[] = "bench-client";
constexpr const char* kReadyLine = "wayland_toplevels: ready";

struct Toplevel {
    const ShmPicture* picture = nullptr;
    wl_surface* surface = nullptr;
    xdg_surface* xdgSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    int* configured = nullptr;
    bool drawn = false;
};

void OnPing(void*, xdg_wm_base* base, std::uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}

void OnSurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
    auto& toplevel = *static_cast<Toplevel*>(data);
    xdg_surface_ack_configure(surface, serial);
    if (!toplevel.drawn) ++*toplevel.configured;
    toplevel.drawn = true;
    wl_surface_attach(toplevel.surface, toplevel.picture->Buffer(), 0, 0);
    wl_surface_damage_buffer(toplevel.surface, 0, 0, kWidth, kHeight);
    wl_surface_commit(toplevel.surface);
}

void OnToplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
void OnClose(void*, xdg_toplevel*) {}
void OnBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void OnCapabilities(void*, xdg_toplevel*, wl_array*) {}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 0;
    WaylandConnection connection;
    auto* compositor = connection.Bind<wl_compositor>(wl_compositor_interface, 4);
    auto* shm = connection.Bind<wl_shm>(wl_shm_interface, 1);
    auto* base = connection.Bind<xdg_wm_base>(xdg_wm_base_interface, 1);
    if (count <= 0 || compositor == nullptr || shm == nullptr || base == nullptr) {
        std::fprintf(stderr, "wayland_toplevels: needs a number of clients and an xdg-shell compositor\n");
        return 1;
    }
    static constexpr xdg_wm_base_listener kBase = {OnPing};
    xdg_wm_base_add_listener(base, &kBase, nullptr);
    ShmPicture picture(shm, kWidth, kHeight, WL_SHM_FORMAT_XRGB8888);
    picture.Fill(kColour);
    int configured = 0;
    std::vector<std::unique_ptr<Toplevel>> toplevels;
    static constexpr xdg_surface_listener kSurface = {OnSurfaceConfigure};
    static constexpr xdg_toplevel_listener kToplevel = {OnToplevelConfigure, OnClose, OnBounds,
                                                        OnCapabilities};
    for (int i = 0; i < count; ++i) {
        auto& t = *toplevels.emplace_back(std::make_unique<Toplevel>());
        t.picture = &picture;
        t.configured = &configured;
        t.surface = wl_compositor_create_surface(compositor);
        t.xdgSurface = xdg_wm_base_get_xdg_surface(base, t.surface);
        xdg_surface_add_listener(t.xdgSurface, &kSurface, &t);
        t.toplevel = xdg_surface_get_toplevel(t.xdgSurface);
        xdg_toplevel_add_listener(t.toplevel, &kToplevel, &t);
        xdg_toplevel_set_app_id(t.toplevel, kAppId);
        xdg_toplevel_set_title(t.toplevel, ("Client " + std::to_string(i + 1)).c_str());
        wl_surface_commit(t.surface);
    }
    while (configured < count && connection.DispatchFor(-1)) {
    }
    wl_display_roundtrip(connection.Display());
    std::printf("%s\n", kReadyLine);
    std::fflush(stdout);
    while (wl_display_dispatch(connection.Display()) >= 0) {
    }
    return 0;
}
