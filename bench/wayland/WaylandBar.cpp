#include "WaylandBar.h"

namespace {

constexpr int kStartTimeoutMs = 20000;
// A bar that does not stop within this time is killed.
constexpr int kStopTimeoutMs = 15000;

}  // namespace

// The floor client, built beside the benchmark.
std::unique_ptr<WaylandBar> WaylandBar::Floor() {
    return std::unique_ptr<WaylandBar>(new WaylandBar(
        "floor",
        [](const std::filesystem::path&) {
            return Command{FLOOR_PROGRAM, {}, {}};
        },
        "wayland_floor: ready"));
}

// The build's own dravlen on Wayland, with a profile and configuration of its own, as the tests start it.
std::unique_ptr<WaylandBar> WaylandBar::Dravlen() {
    return std::unique_ptr<WaylandBar>(new WaylandBar(
        "Dravlen",
        [](const std::filesystem::path& folder) {
            return Command{BAR_PROGRAM,
                           {"--wayland", "--profile=" + (folder / "profile.db").string()},
                           {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                            "DRAVLEN_MODULE_PATH=" MODULE_FOLDER, "DRAVLEN_PROFILE="}};
        },
        "the task bar of this Wayland desktop"));
}

bool WaylandBar::Start(const std::vector<std::string>& environment, const std::filesystem::path& folder,
                       std::string& why) {
    std::filesystem::create_directories(folder);
    Command command = command_(folder);
    command.environment.insert(command.environment.begin(), environment.begin(), environment.end());
    process_ = std::make_unique<ChildProcess>(command.program, command.arguments, command.environment);
    if (process_->ReadLineWith(readyLine_, kStartTimeoutMs)) return true;
    why = name_ + " did not start";
    return false;
}

std::string WaylandBar::Stop() {
    if (!process_) return {};
    process_->Terminate();
    std::string output = process_->ReadToEnd(kStopTimeoutMs);
    process_.reset();
    return output;
}

bool WaylandBar::Running() {
    return process_ && process_->WaitFor(0) == ChildProcess::kStillRunning;
}
