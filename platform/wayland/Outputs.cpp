#include "wayland/Outputs.h"

#include <algorithm>

namespace platform::wayland {
namespace {

constexpr std::uint32_t kOutputVersion = 4;

Output& OutputOf(void* data) {
    return *static_cast<Output*>(data);
}

void Changed(Output& output) {
    if (output.owner->onOutputsChanged) output.owner->onOutputsChanged();
}

void OnGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t mmWidth, int32_t mmHeight, int32_t,
                const char*, const char*, int32_t) {
    Output& output = OutputOf(data);
    if (output.xdgOutput == nullptr) output.x = x, output.y = y;
    output.mmWidth = mmWidth, output.mmHeight = mmHeight;
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    Output& output = OutputOf(data);
    output.width = width, output.height = height;
}

void OnScale(void* data, wl_output*, int32_t factor) {
    OutputOf(data).scale = factor;
}

void OnName(void* data, const char* name) {
    OutputOf(data).outputName = name;
}

void OnDescription(void* data, const char* description) {
    OutputOf(data).description = description;
}

constexpr wl_output_listener kOutputListener = {
    .geometry = OnGeometry,
    .mode = OnMode,
    .done = [](void* data, wl_output*) { Changed(OutputOf(data)); },
    .scale = OnScale,
    .name = [](void* data, wl_output*, const char* name) { OnName(data, name); },
    .description = [](void* data, wl_output*, const char* description) { OnDescription(data, description); },
};

// Since version 3 the compositor ends a change of the xdg-output with wl_output's done; before, with its
// own.
constexpr zxdg_output_v1_listener kXdgOutputListener = {
    .logical_position = [](void* data, zxdg_output_v1*, int32_t x,
                           int32_t y) { OutputOf(data).x = x, OutputOf(data).y = y; },
    .logical_size =
        [](void* data, zxdg_output_v1*, int32_t width, int32_t height) {
            OutputOf(data).logicalWidth = width, OutputOf(data).logicalHeight = height;
        },
    .done =
        [](void* data, zxdg_output_v1* xdgOutput) {
            if (zxdg_output_v1_get_version(xdgOutput) < 3) Changed(OutputOf(data));
        },
    .name = [](void* data, zxdg_output_v1*, const char* name) { OnName(data, name); },
    .description = [](void* data, zxdg_output_v1*,
                      const char* description) { OnDescription(data, description); },
};

native::Monitor MonitorOf(const Output& output, bool primary) {
    const int scale = output.scale > 0 ? output.scale : 1;
    native::Monitor monitor;
    monitor.name = output.outputName.empty() ? "output-" + std::to_string(output.name) : output.outputName;
    monitor.x = output.x, monitor.y = output.y;
    monitor.width = output.logicalWidth > 0 ? output.logicalWidth : output.width / scale;
    monitor.height = output.logicalHeight > 0 ? output.logicalHeight : output.height / scale;
    monitor.primary = primary;
    monitor.mmWidth = output.mmWidth, monitor.mmHeight = output.mmHeight;
    return monitor;
}

}  // namespace

std::unique_ptr<Output> BindOutput(Globals& globals, std::uint32_t name, std::uint32_t version) {
    auto output = std::make_unique<Output>();
    output->owner = &globals;
    output->name = name;
    output->output = static_cast<wl_output*>(
        wl_registry_bind(globals.registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
    wl_output_add_listener(output->output, &kOutputListener, output.get());
    return output;
}

void DescribeOutputs(Globals& globals) {
    if (globals.xdgOutputs == nullptr) return;
    for (const auto& output : globals.outputs) {
        if (output->xdgOutput != nullptr) continue;
        output->xdgOutput = zxdg_output_manager_v1_get_xdg_output(globals.xdgOutputs, output->output);
        zxdg_output_v1_add_listener(output->xdgOutput, &kXdgOutputListener, output.get());
    }
}

void ReleaseOutput(Output& output) {
    if (output.xdgOutput != nullptr) zxdg_output_v1_destroy(output.xdgOutput);
    if (wl_output_get_version(output.output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output.output);
    else
        wl_output_destroy(output.output);
    output.xdgOutput = nullptr, output.output = nullptr;
}

std::vector<native::Monitor> MonitorsOf(const Globals& globals) {
    std::vector<native::Monitor> monitors;
    for (const auto& output : globals.outputs) monitors.push_back(MonitorOf(*output, monitors.empty()));
    return monitors;
}

}  // namespace platform::wayland
