#include "ScriptRunner.h"

#include <cstdio>

#include "RexxScript.h"

namespace host {

bool ScriptRunner::Start(const std::string& scriptPath) {
    std::lock_guard lock(mutex_);
    if (running_) return false;
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread([this, scriptPath] {
        const RexxOutcome outcome = RunRexxScript(scriptPath, moduleFolder_);
        std::fprintf(stderr, "dravlen-desktop: %s\n", outcome.message.c_str());
        std::lock_guard ending(endMutex_);
        running_ = false;
        ended_.notify_all();
    });
    return true;
}

// The halt is asked again while the script runs: a request that came before the interpreter started on
// the thread is not kept.
bool ScriptRunner::Stop(std::chrono::milliseconds limit) {
    constexpr std::chrono::milliseconds kAskAgain{100};
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock ending(endMutex_);
    while (running_ && std::chrono::steady_clock::now() < deadline) {
        HaltRexxScript(thread_.native_handle());
        ended_.wait_for(ending, kAskAgain, [this] { return !running_; });
    }
    if (running_) {
        thread_.detach();
        return false;
    }
    ending.unlock();
    thread_.join();
    return true;
}

void ScriptRunner::Join() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) thread_.join();
}

}  // namespace host
