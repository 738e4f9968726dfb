// A bar run as a process of its own on the benchmark's compositor: the floor client or Dravlen.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

class WaylandBar {
  public:
    static std::unique_ptr<WaylandBar> Floor();
    static std::unique_ptr<WaylandBar> Dravlen();

    const std::string& Name() const { return name_; }
    // Starts the bar with the compositor's `environment` and its files in `folder`, and waits for its
    // ready line; false (with `why`) when it does not come.
    bool Start(const std::vector<std::string>& environment, const std::filesystem::path& folder,
               std::string& why);
    // Ends the bar as a user's Ctrl+C would and waits for it: what it wrote after its ready line.
    std::string Stop();
    // Whether the bar still runs (and has not ended by itself).
    bool Running();
    pid_t Id() const { return process_ ? process_->Id() : 0; }

  private:
    struct Command {
        std::string program;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
    };
    using CommandIn = Command (*)(const std::filesystem::path& folder);

    WaylandBar(std::string name, CommandIn command, std::string readyLine)
        : name_(std::move(name)), command_(command), readyLine_(std::move(readyLine)) {}

    std::string name_;
    CommandIn command_;
    std::string readyLine_;
    std::unique_ptr<ChildProcess> process_;
};
