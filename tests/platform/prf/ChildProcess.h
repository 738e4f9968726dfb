// A forked child process running a function, and a pipe to hear from it. The child ends with the function's
// result as its exit status; a child still running when its owner goes is killed.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

class ChildProcess {
  public:
    explicit ChildProcess(const std::function<int()>& body) : pid_(fork()) {
        if (pid_ == 0) _exit(body());
    }
    ~ChildProcess() {
        if (pid_ > 0) Kill();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // Waits for the end: the exit status, or 128 + the number of the signal that ended the child.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void Kill() {
        kill(pid_, SIGKILL);
        Wait();
    }

  private:
    pid_t pid_;
};

// One-way channel of 64-bit numbers between processes.
class NumberPipe {
  public:
    NumberPipe() {
        if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
    }
    ~NumberPipe() {
        close(fds_[0]);
        close(fds_[1]);
    }
    NumberPipe(const NumberPipe&) = delete;
    NumberPipe& operator=(const NumberPipe&) = delete;

    bool Send(std::uint64_t number) { return write(fds_[1], &number, sizeof number) == sizeof number; }
    // False once every sender has gone (after CloseSendEnd in the receiver) and nothing is left to read.
    bool Receive(std::uint64_t& number) { return read(fds_[0], &number, sizeof number) == sizeof number; }
    void CloseSendEnd() {
        close(fds_[1]);
        fds_[1] = -1;
    }

  private:
    int fds_[2];
};
