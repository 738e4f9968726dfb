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
        running_ = false;
    });
    return true;
}

void ScriptRunner::Join() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) thread_.join();
}

}  // namespace host
