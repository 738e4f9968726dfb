#include "HostRun.h"

#include "ChildProcess.h"

HostRun::HostRun(const std::string& name) : folder_(std::filesystem::path(RUNS_FOLDER) / name) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "runtime");
    // Access for the owner alone, as the XDG rules require of a runtime folder.
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
}

std::vector<std::string> HostRun::Environment(const std::vector<std::string>& extra) const {
    std::vector<std::string> environment{"XDG_CONFIG_HOME=" + (folder_ / "config").string(),
                                         "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string(),
                                         "DRAVLEN_MODULE_PATH=" MODULE_FOLDER,
                                         "DRAVLEN_PROFILE=", "WAYLAND_DISPLAY="};
    bool displaySet = false;
    for (const std::string& entry : extra) displaySet = displaySet || entry.starts_with("DISPLAY=");
    if (!displaySet) environment.emplace_back("DISPLAY=");
    environment.insert(environment.end(), extra.begin(), extra.end());
    return environment;
}

HostRunResult HostRun::Run(const std::vector<std::string>& arguments) const {
    ChildProcess host(DESKTOP_PROGRAM, arguments, Environment());
    // Output is read to its end before waiting, because a child writing to a full pipe blocks
    // until someone reads.
    std::string output = host.ReadToEnd();
    return HostRunResult{host.Wait(), std::move(output)};
}
