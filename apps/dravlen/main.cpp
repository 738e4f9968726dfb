// dravlen: the bar on the X display's real desktop, and the commands to the one running there. The run
// itself is the desktop host's native mode (apps/desktop/DesktopHost.h).
#include <cstdlib>
#include <iostream>

#include "BarCommand.h"
#include "BarOptions.h"
#include "DesktopHost.h"
#include "platform/native.h"

namespace {

int Refuse(const std::string& why) {
    std::cerr << "dravlen: " << why << '\n';
    return host::kExitCannotStart;
}

int SendCommand(host::BarCommand command) {
    std::string whyNot;
    return host::SendBarCommand(command, whyNot) ? host::kExitSuccess : Refuse(whyNot);
}

bool DisplaySet() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

constexpr char kNoDisplay[] =
    "DISPLAY is not set: the bar runs on an X display (dravlen-desktop shows it without one)";

// One line a monitor, numbered as --monitor=N counts them.
int ListMonitors() {
    if (!DisplaySet()) return Refuse(kNoDisplay);
    const std::vector<platform::native::Monitor> monitors = platform::native::ListMonitors();
    if (monitors.empty()) return Refuse("cannot open the X display");
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const platform::native::Monitor& m = monitors[i];
        std::cout << i << ' ' << m.name << ' ' << m.width << 'x' << m.height << '+' << m.x << '+' << m.y
                  << (m.primary ? " primary" : "") << '\n';
    }
    return host::kExitSuccess;
}

int RunBar(const bar_program::BarOptions& options) {
    if (!DisplaySet()) return Refuse(kNoDisplay);
    host::HostOptions hostOptions;
    hostOptions.presenter = host::Presenter::Native;
    hostOptions.profilePath = options.profilePath;
    hostOptions.replace = options.replace;
    hostOptions.monitor = options.monitor;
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
            return SendCommand(host::BarCommand::OpenSettings);
        case Action::Quit:
            return SendCommand(host::BarCommand::Quit);
        case Action::ListMonitors:
            return ListMonitors();
        case Action::Run:
            break;
    }
    return RunBar(*parsed.options);
}
