// Gives a test a runtime folder of its own. The platform keeps its named semaphores in the user's runtime
// folder (XDG_RUNTIME_DIR), so the ones that this test and the processes it starts create meet no other
// test's, nor those of a release 2.0 that the user runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class PrivateRuntimeFolder {
  public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

  private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};
