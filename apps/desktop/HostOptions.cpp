#include "HostOptions.h"

#include <array>
#include <charconv>
#include <functional>
#include <string_view>

namespace host {
namespace {

constexpr long kMinScreenWidth = 640;
constexpr long kMinScreenHeight = 480;
// Both sides share this limit. The refusal text in SetScreen spells the limits out, so it has to
// change along with these constants.
constexpr long kMaxScreenSide = 4096;

// Applies an option's value; returns an error text, empty when the value is good.
using Apply = std::function<std::string(HostOptions&, std::string_view value)>;

struct OptionEntry {
    std::string_view longName;
    char shortName;  // 0: none
    bool takesValue;
    Apply apply;
};

std::string SetBuild(HostOptions& options, std::string_view value) {
    if (value == "warp")
        options.build = Build::Warp;
    else if (value == "2x")
        options.build = Build::TwoX;
    else
        return "--build takes warp or 2x, not '" + std::string(value) + "'";
    return {};
}

// The whole text must be a number: "768" is good, while "600x2", "12 " and an empty text fail, as
// does a number too large for a long. A minus sign is accepted here, and SetScreen's lower limits
// then refuse the negative size.
bool ParseLong(std::string_view text, long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string SetScreen(HostOptions& options, std::string_view value) {
    // Splits at the first 'x': "1024x768" gives 1024 and 768. "800x600x2" leaves "600x2" for the
    // height, which ParseLong refuses. The limits themselves are allowed, and the options change
    // only once both sides have passed.
    const std::size_t x = value.find('x');
    long cx = 0;
    long cy = 0;
    const bool parsed = x != std::string_view::npos && ParseLong(value.substr(0, x), cx) &&
                        ParseLong(value.substr(x + 1), cy);
    if (!parsed || cx < kMinScreenWidth || cy < kMinScreenHeight || cx > kMaxScreenSide ||
        cy > kMaxScreenSide)
        return "--screen takes WIDTHxHEIGHT from 640x480 to 4096x4096, not '" + std::string(value) + "'";
    options.screenWidth = cx;
    options.screenHeight = cy;
    return {};
}

std::string SetPresenter(HostOptions& options, Presenter presenter) {
    // Automatic stands for no choice made yet. Repeating the same choice is accepted, so only two
    // different ones, such as --window with --headless, are refused.
    if (options.presenter != Presenter::Automatic && options.presenter != presenter)
        return "--window, --native and --headless exclude each other";
    options.presenter = presenter;
    return {};
}

std::string NonEmpty(std::string_view option, std::string_view value, std::string& target) {
    // In HostOptions an empty string means that the option was not given. Refusing an empty value
    // keeps "--profile=" from quietly selecting the default profile.
    if (value.empty()) return std::string(option) + " needs a value";
    target = value;
    return {};
}

const std::array<OptionEntry, 12> kOptions{{
    {"help", 'h', false, [](HostOptions& o, std::string_view) { return o.help = true, std::string(); }},
    {"version", 'V', false, [](HostOptions& o, std::string_view) { return o.version = true, std::string(); }},
    {"build", 'b', true, SetBuild},
    {"screen", 's', true, SetScreen},
    {"profile", 'p', true,
     [](HostOptions& o, std::string_view v) { return NonEmpty("--profile", v, o.profilePath); }},
    {"window", 'w', false,
     [](HostOptions& o, std::string_view) { return SetPresenter(o, Presenter::Window); }},
    {"native", 'n', false,
     [](HostOptions& o, std::string_view) { return SetPresenter(o, Presenter::Native); }},
    {"headless", 0, false,
     [](HostOptions& o, std::string_view) { return SetPresenter(o, Presenter::Headless); }},
    {"tour", 't', true,
     [](HostOptions& o, std::string_view v) { return NonEmpty("--tour", v, o.tourFolder); }},
    {"rexx", 'r', true,
     [](HostOptions& o, std::string_view v) { return NonEmpty("--rexx", v, o.rexxScript); }},
    {"monitor", 0, true,
     [](HostOptions& o, std::string_view v) { return NonEmpty("--monitor", v, o.monitor); }},
    {"release20", 0, false,
     [](HostOptions& o, std::string_view) { return o.release20 = true, std::string(); }},
}};

// Names match only in full, so "--head" does not find "headless".
const OptionEntry* FindLong(std::string_view name) {
    for (const OptionEntry& entry : kOptions)
        if (entry.longName == name) return &entry;
    return nullptr;
}

const OptionEntry* FindShort(char name) {
    for (const OptionEntry& entry : kOptions)
        if (entry.shortName != 0 && entry.shortName == name) return &entry;
    return nullptr;
}

// Reads one option at arguments[index] (and its value, which may be the next argument); advances index.
std::string ReadOption(const std::vector<std::string>& arguments, std::size_t& index, HostOptions& options) {
    // The index moves past the option here and past a separate value at the end, so each call
    // consumes one or two arguments.
    const std::string_view argument = arguments[index++];
    std::string_view name;
    std::optional<std::string_view> inlineValue;
    const OptionEntry* entry = nullptr;
    if (argument.starts_with("--")) {
        name = argument.substr(2);
        // Only the first '=' separates: "--rexx=a=b" gives the name "rexx" and the value "a=b".
        // Short options have no such form; "-b" takes its value from the next argument, and
        // "-bwarp" is unknown.
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        entry = FindLong(name);
    } else if (argument.size() == 2 && argument[0] == '-') {
        entry = FindShort(argument[1]);
    }
    if (!entry) return "unknown option '" + std::string(argument) + "'";
    if (!entry->takesValue) {
        if (inlineValue) return "--" + std::string(entry->longName) + " takes no value";
        return entry->apply(options, {});
    }
    if (inlineValue) return entry->apply(options, *inlineValue);
    if (index == arguments.size()) return "--" + std::string(entry->longName) + " needs a value";
    // The next argument is the value whatever it looks like: "--tour --headless" names a folder
    // "--headless".
    return entry->apply(options, arguments[index++]);
}

}  // namespace

// Options apply in order, so the last of two --screen values wins. Parsing goes on after --help,
// so a bad option behind it still refuses the whole line.
ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    std::size_t index = 0;
    while (index < arguments.size()) {
        if (std::string error = ReadOption(arguments, index, options); !error.empty()) return {{}, error};
    }
    return {options, {}};
}

std::string UsageText() {
    return "Usage: dravlen-desktop [OPTION]...\n"
           "Runs the desktop with its Window List, the sample programs and the Dravlen object, and opens "
           "it:\n"
           "the auto-hiding task-switching bar.\n"
           "\n"
           "  -b, --build=warp|2x     the build of the bar to load (default warp)\n"
           "  -s, --screen=WxH        the size of the screen (default 1024x768)\n"
           "  -p, --profile=FILE      the user profile (default $XDG_CONFIG_HOME/dravlen/user-profile.db)\n"
           "  -w, --window            show the screen in an X window (the default when DISPLAY is set)\n"
           "  -n, --native            be the task bar of the X display's real desktop: one button per real\n"
           "                          program of its window manager, the bar on the real screen edge\n"
           "      --headless          no window: take the guided tour and write its pictures\n"
           "  -t, --tour=FOLDER       where the guided tour writes its pictures and transcript\n"
           "  -r, --rexx=SCRIPT       run a REXX script inside the desktop once it is up\n"
           "      --monitor=MONITOR   with --native: the monitor of the bar (primary, a name or a number of\n"
           "                          dravlen --list-monitors; kept for later starts)\n"
           "      --release20         also start the stand-in for release 2.0 of the bar\n"
           "  -h, --help              show this help and exit\n"
           "  -V, --version           show the version and exit\n"
           "\n"
           "Exit status: 0 when the desktop ended normally, 1 when it could not start, 2 for a bad command "
           "line.\n";
}

std::string UsageHint() {
    return "Try 'dravlen-desktop --help' for more information.\n";
}

std::string VersionText() {
    return "dravlen-desktop 2.62\n";
}

}  // namespace host
