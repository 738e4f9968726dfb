// Runs REXX scripts in the host's process (RexxScript.h), one at a time, each on a thread of its own so
// that the desktop goes on while a script waits (dravlenClose20 waits for release 2.0 to end).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace host {

class ScriptRunner {
  public:
    explicit ScriptRunner(std::string moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}
    ~ScriptRunner() { Join(); }
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Starts the script; false (and nothing started) while another script still runs.
    bool Start(const std::string& scriptPath);
    // Waits for the script that runs, if any.
    void Join();
    // Halts the script that runs, if any, and waits for it at most `limit`. False when it still runs (an
    // external function that does not return): it is then left to run, and the process must end without
    // waiting for it.
    bool Stop(std::chrono::milliseconds limit);
    bool Running() const { return running_; }

  private:
    std::string moduleFolder_;
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::mutex endMutex_;
    std::condition_variable ended_;
};

}  // namespace host
