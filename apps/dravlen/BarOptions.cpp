#include "BarOptions.h"

#include <array>
#include <optional>
#include <string_view>

namespace bar_program {
namespace {

struct ActionOption {
    std::string_view longName;
    char shortName;  // 0: none
    Action action;
};

constexpr std::array<ActionOption, 7> kActions{{
    {"help", 'h', Action::Help},
    {"version", 'V', Action::Version},
    {"settings", 0, Action::OpenSettings},
    {"quit", 0, Action::Quit},
    {"list-monitors", 0, Action::ListMonitors},
    {"cycle-forward", 0, Action::CycleForward},
    {"cycle-backward", 0, Action::CycleBackward},
}};

const ActionOption* FindAction(std::string_view argument) {
    for (const ActionOption& option : kActions) {
        if (argument.substr(2) == option.longName && argument.starts_with("--")) return &option;
        if (option.shortName != 0 && argument.size() == 2 && argument[0] == '-' &&
            argument[1] == option.shortName)
            return &option;
    }
    return nullptr;
}

// The value of `--NAME=VALUE` or `--NAME VALUE` (advancing index), or of -SHORT VALUE; nullopt when
// `argument` is not that option, an error text in `error` when its value is missing.
std::optional<std::string_view> ValueOf(std::string_view argument, std::string_view name, char shortName,
                                        const std::vector<std::string>& arguments, std::size_t& index,
                                        std::string& error) {
    const std::string longForm = "--" + std::string(name);
    std::string_view value;
    if (argument.starts_with(longForm + "=")) {
        value = argument.substr(longForm.size() + 1);
    } else if (argument == longForm || (shortName != 0 && argument == std::string{'-', shortName})) {
        if (index == arguments.size()) return error = longForm + " needs a value", std::string_view();
        value = arguments[index++];
    } else {
        return std::nullopt;
    }
    if (value.empty()) error = longForm + " needs a value";
    return value;
}

// Reads arguments[index] (and the value after -p or --monitor); advances index. An error text, empty if
// good.
std::string ReadArgument(const std::vector<std::string>& arguments, std::size_t& index, BarOptions& options,
                         bool& actionGiven) {
    const std::string_view argument = arguments[index++];
    if (const ActionOption* option = FindAction(argument)) {
        if (actionGiven && options.action != option->action)
            return "--help, --version, --settings, --quit, --list-monitors and the cycle commands exclude "
                   "each other";
        options.action = option->action;
        actionGiven = true;
        return {};
    }
    if (argument == "--replace") return options.replace = true, std::string();
    if (argument == "--x11" || argument == "--wayland") {
        const Backend backend = argument == "--x11" ? Backend::X11 : Backend::Wayland;
        if (options.backend != Backend::Automatic && options.backend != backend)
            return "--x11 and --wayland exclude each other";
        options.backend = backend;
        return {};
    }
    std::string error;
    if (const auto file = ValueOf(argument, "profile", 'p', arguments, index, error))
        return error.empty() ? (options.profilePath = *file, error) : error;
    if (const auto monitor = ValueOf(argument, "monitor", 0, arguments, index, error))
        return error.empty() ? (options.monitor = *monitor, error) : error;
    if (const auto tasks = ValueOf(argument, "tasks", 0, arguments, index, error)) {
        if (!error.empty()) return error;
        if (*tasks != "all" && *tasks != "monitor") return "--tasks is all or monitor";
        options.tasks = *tasks;
        return {};
    }
    return "unknown option '" + std::string(argument) + "'";
}

}  // namespace

ParsedBarOptions ParseBarOptions(const std::vector<std::string>& arguments) {
    BarOptions options;
    bool actionGiven = false;
    std::size_t index = 0;
    while (index < arguments.size()) {
        if (std::string error = ReadArgument(arguments, index, options, actionGiven); !error.empty())
            return {{}, error};
    }
    constexpr char kReplaceAlone[] =
        "--replace starts a bar: it goes with --profile, --monitor and --tasks only";
    if (options.replace && options.action != Action::Run) return {{}, kReplaceAlone};
    constexpr char kMonitorAlone[] =
        "--monitor starts a bar: it goes with --profile, --replace and --tasks only";
    if (!options.monitor.empty() && options.action != Action::Run) return {{}, kMonitorAlone};
    constexpr char kTasksAlone[] =
        "--tasks starts a bar: it goes with --profile, --replace and --monitor only";
    if (!options.tasks.empty() && options.action != Action::Run) return {{}, kTasksAlone};
    return {options, {}};
}

std::string BarUsageText() {
    return "Usage: dravlen [--x11 | --wayland] [--replace] [--profile=FILE] [--monitor=MONITOR]\n"
           "               [--tasks=all|monitor]\n"
           "       dravlen --settings | --quit | --list-monitors | --cycle-forward | --cycle-backward\n"
           "Runs the auto-hiding task-switching bar on the X display or the Wayland compositor: one button\n"
           "per program, shown when the pointer touches the bar's screen edge. One bar runs per display.\n"
           "With WAYLAND_DISPLAY set the bar runs on the Wayland compositor (one of the wlroots family:\n"
           "sway, labwc, river, wayfire), otherwise on the X display of DISPLAY.\n"
           "\n"
           "      --x11               run on the X display even under Wayland (through Xwayland)\n"
           "      --wayland           run on the Wayland compositor\n"
           "      --replace           take over from the bar running on the display\n"
           "  -p, --profile=FILE      the user profile (default $XDG_CONFIG_HOME/dravlen/user-profile.db)\n"
           "      --monitor=MONITOR   the monitor of the bar: primary (the default), a monitor's name or "
           "its\n"
           "                          number in --list-monitors; kept in the profile for later starts (on\n"
           "                          Wayland the primary monitor is the first output the compositor lists)\n"
           "      --tasks=all|monitor a button for every program (all, the default) or only for those on\n"
           "                          the bar's monitor; kept in the profile for later starts\n"
           "      --list-monitors     list the display's monitors (the compositor's outputs), numbered from\n"
           "                          0, and exit\n"
           "      --settings          open the running bar's settings notebook\n"
           "      --quit              end the running bar (its settings are written) and wait until it has\n"
           "                          ended\n"
           "      --cycle-forward     on Wayland: open the running bar's cycle window, or step it on (bind\n"
           "                          it to the hot key in the compositor, e.g. for sway:\n"
           "                          bindsym Ctrl+Mod1+period exec dravlen --cycle-forward)\n"
           "      --cycle-backward    on Wayland: the same, stepping back\n"
           "  -h, --help              show this help and exit\n"
           "  -V, --version           show the version and exit\n"
           "\n"
           "Exit status: 0 when the bar ended normally or the command was carried out; 1 when the bar could\n"
           "not start (no display, no EWMH window manager, a bar already running) or no bar runs to take "
           "the\n"
           "command; 2 for a bad command line.\n";
}

std::string BarUsageHint() {
    return "Try 'dravlen --help' for more information.\n";
}

std::string BarVersionText() {
    return "dravlen 2.62\n";
}

}  // namespace bar_program
