// A program run as a process of its own, with its standard output and error read through one pipe.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
  public:
    // Starts `program`; each entry of `environment` ("NAME=value") is set in its environment, the rest of
    // which is this process's.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();  // kills the process if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The process id, 0 when it could not start or has ended.
    pid_t Id() const { return pid_; }

    // The next line the process writes (without its end), or "" when none came within `realTimeoutMs`.
    std::string ReadLine(int realTimeoutMs = 10000);
    // Reads lines up to one that holds `text`; false when the output ended or no line came within
    // `realTimeoutMs` first.
    bool ReadLineWith(const std::string& text, int realTimeoutMs = 10000);
    // Everything the process writes until it closes its output (or for at most `realTimeoutMs`).
    std::string ReadToEnd(int realTimeoutMs = 60000);
    // Waits for the process to end: its exit status, or -1 when it did not exit normally.
    int Wait();
    // As Wait, but for at most `realTimeoutMs`: kStillRunning when the process has not ended by then.
    static constexpr int kStillRunning = -2;
    int WaitFor(int realTimeoutMs);
    void Kill();
    // Asks the process to end (SIGTERM), as a user's Ctrl+C or a session's end would.
    void Terminate();

  private:
    pid_t pid_ = 0;
    int output_ = -1;
};
