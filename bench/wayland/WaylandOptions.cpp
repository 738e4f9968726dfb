#include "WaylandOptions.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr int kQuickIdleSeconds = 3;
constexpr int kQuickCycles = 5;
constexpr int kQuickPointerTries = 5;

void MakeQuick(WaylandOptions& options) {
    options.quick = true;
    options.idleSeconds = kQuickIdleSeconds;
    options.cycles = kQuickCycles;
    options.pointerTries = kQuickPointerTries;
}

// The positive number after '=' in `argument`, or 0.
int PositiveValue(std::string_view argument) {
    const int value = std::atoi(std::string(argument.substr(argument.find('=') + 1)).c_str());
    return value > 0 ? value : 0;
}

}  // namespace

bool ParseWaylandOptions(int argc, char** argv, WaylandOptions& options, std::string& error) {
    const char* quick = std::getenv("DRAVLEN_BENCH_QUICK");
    if (quick != nullptr && std::string_view(quick) == "1") MakeQuick(options);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = argument.substr(0, argument.find('='));
        int* number = name == "--idle-seconds" ? &options.idleSeconds
                      : name == "--cycles"     ? &options.cycles
                                               : nullptr;
        if (argument == "--quick") {
            MakeQuick(options);
        } else if (number != nullptr || name == "--clients") {
            const int value = PositiveValue(argument);
            if (value == 0) {
                error = std::string(name) + " needs a positive number";
                return false;
            }
            if (number != nullptr)
                *number = value;
            else
                options.clientCounts = {value};
        } else if (name == "--markdown") {
            options.markdownPath = argument.substr(argument.find('=') + 1);
        } else if (name == "--x11-page") {
            options.x11PagePath = argument.substr(argument.find('=') + 1);
        } else {
            error = "unknown option " + std::string(argument) +
                    " (known: --quick, --idle-seconds=N, --clients=N, --cycles=N, --markdown=FILE, "
                    "--x11-page=FILE)";
            return false;
        }
    }
    return true;
}
