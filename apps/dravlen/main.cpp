// dravlen: the bar on the X display's or the Wayland compositor's real desktop, and the commands to the one
// running there. The run
// itself is the desktop host's native mode (apps/desktop/DesktopHost.h).
#include <cstdlib>
#include <iostream>

#include "BarCommand.h"
#include "BarOptions.h"
#include "BarSocket.h"
#include "DesktopHost.h"
#include "platform/native.h"
#include "platform/wayland.h"

namespace {

int Refuse(const std::string& why) {
    std::cerr << "dravlen: " << why << '\n';
    return host::kExitCannotStart;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool RunsOnWayland(bar_program::Backend backend) {
    using bar_program::Backend;
    return backend == Backend::Wayland || (backend == Backend::Automatic && IsSet("WAYLAND_DISPLAY"));
}

int SendCommand(host::BarCommand command, bar_program::Backend backend) {
    std::string whyNot;
    const bool sent = RunsOnWayland(backend) ? host::SendBarSocketCommand(command, whyNot)
                                             : host::SendBarCommand(command, whyNot);
    return sent ? host::kExitSuccess : Refuse(whyNot);
}

// On X the bar grabs its hot keys itself; only a Wayland compositor hands them over by command.
int SendCycle(host::BarCommand command, bar_program::Backend backend) {
    if (!RunsOnWayland(backend))
        return Refuse(
            "the cycle commands are for Wayland compositors: on X the bar grabs its hot keys itself");
    return SendCommand(command, backend);
}

constexpr char kNoDisplay[] =
    "DISPLAY is not set: the bar runs on an X display (dravlen-desktop shows it without one)";

// The X display's monitors, or the Wayland compositor's outputs; empty with the reason when there are none.
using Monitors = std::vector<platform::native::Monitor>;

Monitors MonitorsOf(bar_program::Backend backend, std::string& whyNot) {
    if (RunsOnWayland(backend)) {
        if (!IsSet("WAYLAND_DISPLAY")) return whyNot = "WAYLAND_DISPLAY is not set", Monitors{};
        Monitors outputs = platform::wayland::ListOutputs(whyNot);
        if (outputs.empty() && whyNot.empty()) whyNot = "the Wayland compositor lists no outputs";
        return outputs;
    }
    if (!IsSet("DISPLAY")) return whyNot = kNoDisplay, Monitors{};
    whyNot = "cannot open the X display";
    return platform::native::ListMonitors();
}

// One line a monitor, numbered as --monitor=N counts them.
int ListMonitors(bar_program::Backend backend) {
    std::string whyNot;
    const Monitors monitors = MonitorsOf(backend, whyNot);
    if (monitors.empty()) return Refuse(whyNot);
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const platform::native::Monitor& m = monitors[i];
        std::cout << i << ' ' << m.name << ' ' << m.width << 'x' << m.height << '+' << m.x << '+' << m.y
                  << (m.primary ? " primary" : "") << '\n';
    }
    return host::kExitSuccess;
}

int RunBar(const bar_program::BarOptions& options) {
    const bool wayland = RunsOnWayland(options.backend);
    if (wayland && !IsSet("WAYLAND_DISPLAY"))
        return Refuse("WAYLAND_DISPLAY is not set: --wayland runs the bar on a Wayland compositor");
    if (!wayland && !IsSet("DISPLAY")) return Refuse(kNoDisplay);
    host::HostOptions hostOptions;
    hostOptions.presenter = wayland ? host::Presenter::NativeWayland : host::Presenter::Native;
    hostOptions.profilePath = options.profilePath;
    hostOptions.replace = options.replace;
    hostOptions.monitor = options.monitor;
    hostOptions.tasks = options.tasks;
    return host::DesktopHost(hostOptions).Run();
}

}  // namespace

int main(int argc, char** argv) {
    using bar_program::Action;
    const bar_program::ParsedBarOptions parsed =
        bar_program::ParseBarOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "dravlen: " << parsed.error << '\n' << bar_program::BarUsageHint();
        return host::kExitUsage;
    }
    switch (parsed.options->action) {
        case Action::Help:
            std::cout << bar_program::BarUsageText();
            return host::kExitSuccess;
        case Action::Version:
            std::cout << bar_program::BarVersionText();
            return host::kExitSuccess;
        case Action::OpenSettings:
            return SendCommand(host::BarCommand::OpenSettings, parsed.options->backend);
        case Action::Quit:
            return SendCommand(host::BarCommand::Quit, parsed.options->backend);
        case Action::ListMonitors:
            return ListMonitors(parsed.options->backend);
        case Action::CycleForward:
            return SendCycle(host::BarCommand::CycleForward, parsed.options->backend);
        case Action::CycleBackward:
            return SendCycle(host::BarCommand::CycleBackward, parsed.options->backend);
        case Action::Run:
            break;
    }
    return RunBar(*parsed.options);
}
