#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// This process's environment with `overrides` set.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // The name keeps its "=", so an override of "PATH=" does not also remove a variable such
        // as "PATHEXT=".
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool overridden = false;
        for (const std::string& o : overrides) overridden = overridden || o.starts_with(name);
        if (!overridden) result.push_back(variable);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The pointers lead into the given strings, which must stay alive and unchanged while they are
// used. The null at the end marks where the list stops.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = EnvironmentWith(environment);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, PointersTo(argv).data(),
                    PointersTo(envp).data()) != 0) {
        // After a failed spawn the id's value is unspecified, so it is set back to "no process".
        pid_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: while it is open, reading never reaches the end of
    // the output, and ReadToEnd would wait out its whole time limit.
    close(fds[1]);
    output_ = fds[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    if (output_ >= 0) close(output_);
}

std::string ChildProcess::ReadLine(int realTimeoutMs) {
    std::string line;
    char c;
    // Reading one byte at a time leaves everything after the newline for the next call. The time
    // limit starts anew for each byte, and text already read is returned if the line breaks off.
    pollfd wait{output_, POLLIN, 0};
    while (poll(&wait, 1, realTimeoutMs) == 1 && read(output_, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

std::string ChildProcess::ReadToEnd(int realTimeoutMs) {
    using Steady = std::chrono::steady_clock;
    // One deadline covers the whole read, so a process that keeps writing cannot extend it.
    const auto deadline = Steady::now() + std::chrono::milliseconds(realTimeoutMs);
    std::string text;
    char buffer[512];
    pollfd wait{output_, POLLIN, 0};
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) != 1) break;
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, 0);
    // Once collected, the id may be given to another process, so it is forgotten before a later
    // Kill could signal it.
    pid_ = 0;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::WaitFor(int realTimeoutMs) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realTimeoutMs);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended != 0) {
            pid_ = 0;
            return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() >= deadline) return kStillRunning;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void ChildProcess::Terminate() {
    // The id is kept, so that Wait can still fetch the exit status.
    if (pid_ > 0) kill(pid_, SIGTERM);
}

void ChildProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

bool ChildProcess::ReadLineWith(const std::string& text, int realTimeoutMs) {
    for (std::string line = ReadLine(realTimeoutMs); !line.empty(); line = ReadLine(realTimeoutMs))
        if (line.find(text) != std::string::npos) return true;
    return false;
}
