#include "BenchOptions.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr int kQuickIdleSeconds = 3;
constexpr int kQuickShowTries = 5;
constexpr int kQuickNewClientTries = 3;

void MakeQuick(BenchOptions& options) {
    options.quick = true;
    options.idleSeconds = kQuickIdleSeconds;
    options.showTries = kQuickShowTries;
    options.newClientTries = kQuickNewClientTries;
}

}  // namespace

bool ParseBenchOptions(int argc, char** argv, BenchOptions& options, std::string& error) {
    const char* quick = std::getenv("DRAVLEN_BENCH_QUICK");
    if (quick != nullptr && std::string_view(quick) == "1") MakeQuick(options);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--quick") {
            MakeQuick(options);
        } else if (argument.starts_with("--idle-seconds=")) {
            options.idleSeconds = std::atoi(argument.substr(argument.find('=') + 1).data());
            if (options.idleSeconds <= 0) {
                error = "--idle-seconds needs a positive number";
                return false;
            }
        } else if (argument.starts_with("--clients=")) {
            const int clients = std::atoi(argument.substr(argument.find('=') + 1).data());
            if (clients <= 0) {
                error = "--clients needs a positive number";
                return false;
            }
            options.clientCounts = {clients};
        } else if (argument.starts_with("--show-tries=")) {
            options.showTries = std::atoi(argument.substr(argument.find('=') + 1).data());
            if (options.showTries <= 0) {
                error = "--show-tries needs a positive number";
                return false;
            }
        } else if (argument.starts_with("--new-client-tries=")) {
            options.newClientTries = std::atoi(argument.substr(argument.find('=') + 1).data());
            if (options.newClientTries < 0) {
                error = "--new-client-tries needs a number, 0 or more";
                return false;
            }
        } else if (argument.starts_with("--markdown=")) {
            options.markdownPath = argument.substr(argument.find('=') + 1);
        } else {
            error = "unknown option " + std::string(argument) +
                    " (known: --quick, --idle-seconds=N, --clients=N, --show-tries=N, --new-client-tries=N, "
                    "--markdown=FILE)";
            return false;
        }
    }
    return true;
}
