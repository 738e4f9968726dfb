#include "XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

namespace {

// The server writes its display number to the descriptor once it accepts connections.
constexpr int kStartTimeoutMs = 10000;

std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, kStartTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

bool Installed(std::string_view program) {
    return !program.empty() && access(program.data(), X_OK) == 0;
}

// Starts `program` with `arguments` and "-displayfd N"; its display (":N"), empty when it did not come up.
std::string StartServer(const char* program, std::vector<std::string> arguments,
                        const std::vector<std::string>& environment, pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::vector<std::string> texts{program, "-displayfd", std::to_string(fds[1])};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!std::string_view(*variable).starts_with("DISPLAY=")) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    if (posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    const std::string number = pid > 0 ? ReadDisplayNumber(fds[0]) : std::string();
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

void End(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

}  // namespace

XvfbServer::XvfbServer(const ServerLayout& layout) {
    if (!Installed(XVFB_PROGRAM)) return;
    const std::string xvfb =
        StartServer(XVFB_PROGRAM, {"-screen", "0", layout.xvfbScreen, "-nolisten", "tcp"}, {}, pid_);
    if (layout.xephyrArguments.empty() || xvfb.empty()) {
        display_ = xvfb;
        return;
    }
    if (!Installed(XEPHYR_PROGRAM)) return;
    std::vector<std::string> arguments = layout.xephyrArguments;
    arguments.insert(arguments.end(), {"-nolisten", "tcp"});
    // Xephyr shows its screens as windows on the display that DISPLAY names.
    display_ = StartServer(XEPHYR_PROGRAM, arguments, {"DISPLAY=" + xvfb}, nestedPid_);
}

XvfbServer::~XvfbServer() {
    Kill();
}

void XvfbServer::Kill() {
    End(nestedPid_);
    End(pid_);
}
