// One run of dravlen-desktop as a process of its own, headless, with a configuration folder, a runtime
// folder and a working folder of its own under the build folder, so that runs never meet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct HostRunResult {
    int exitCode;
    std::string output;  // standard output and error together
};

class HostRun {
  public:
    // A fresh, empty folder for the test `name`.
    explicit HostRun(const std::string& name);

    const std::filesystem::path& Folder() const { return folder_; }
    // The run's environment: its folders, no display, the module folder; `extra` entries set more.
    std::vector<std::string> Environment(const std::vector<std::string>& extra = {}) const;
    // Runs the program with `arguments` until it ends.
    HostRunResult Run(const std::vector<std::string>& arguments) const;

  private:
    std::filesystem::path folder_;
};
