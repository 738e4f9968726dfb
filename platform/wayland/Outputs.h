// The compositor's outputs: each wl_output (version 4 gives its name and description) with its xdg-output
// (its place and size in the layout, in logical pixels, and its name where wl_output lacks them). The
// outputs are listed in the compositor's order; the first is the primary one.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/native.h"
#include "wayland/Globals.h"

namespace platform::wayland {

// Binds output `name` of the registry and listens to it (and to its xdg-output once the manager is bound).
std::unique_ptr<Output> BindOutput(Globals& globals, std::uint32_t name, std::uint32_t version);
// Gives the outputs that have none their xdg-output, once the manager is bound.
void DescribeOutputs(Globals& globals);
void ReleaseOutput(Output& output);

// The outputs as the monitors of --monitor and --list-monitors: in the compositor's order, the first one
// primary; an output's size is its logical size (its mode's divided by its scale where xdg-output is
// missing).
std::vector<native::Monitor> MonitorsOf(const Globals& globals);

}  // namespace platform::wayland
