// The compositor's globals that the backend binds: found in one roundtrip of the registry. Required ones
// that are missing are named, so that the program can say what the compositor lacks.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
#include "wlr-layer-shell-unstable-v1-client.h"
#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"
#include "xdg-shell-client.h"

namespace platform::wayland {

struct Globals;

struct Output {
    Globals* owner = nullptr;
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;  // null where the compositor offers no xdg-output
    std::uint32_t name = 0;               // the registry's
    std::string outputName;               // the compositor's ("DP-1"); empty until told
    std::string description;
    int x = 0, y = 0;           // in the compositor's layout
    int width = 0, height = 0;  // of the current mode, in pixels
    int scale = 1;
    int logicalWidth = 0, logicalHeight = 0;  // in the layout (xdg-output); 0 until told
    int mmWidth = 0, mmHeight = 0;
};

struct Globals {
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    xdg_wm_base* wmBase = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    zxdg_output_manager_v1* xdgOutputs = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;  // none when the compositor does not decorate
    // The toplevel manager announces the toplevels as soon as it is bound: ForeignToplevels binds it
    // once it listens.
    std::uint32_t toplevelsName = 0;
    std::uint32_t toplevelsVersion = 0;
    zwlr_foreign_toplevel_manager_v1* toplevels = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;  // in the order the compositor listed them
    // The output our layer surfaces are made on (the bar's); null: the compositor chooses.
    wl_output* barOutput = nullptr;
    // The seat's capabilities as last announced, and who hears of their changes (the pointer's user and
    // the keyboard's).
    std::uint32_t seatCapabilities = 0;
    std::function<void(std::uint32_t)> onPointerCapability;
    std::function<void(std::uint32_t)> onKeyboardCapability;
    // Who hears that an output changed its mode or scale, came or went.
    std::function<void()> onOutputsChanged;

    // Binds what the compositor offers; its outputs' names, places, modes and scales are known on return.
    bool Bind(wl_display* display);
    // The names of required globals the compositor did not offer, empty when it has them all.
    std::vector<std::string> Missing() const;
    zwlr_foreign_toplevel_manager_v1* BindToplevels();
    void Release();
};

}  // namespace platform::wayland
