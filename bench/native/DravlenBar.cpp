// dravlen-desktop --native, the build's own, with a profile, configuration and runtime folder of its own.
#include <cstdlib>

#include "BarProcess.h"

namespace {

constexpr const char* kReadyLine = "the task bar of this X display";
constexpr int kStartTimeoutMs = 20000;

class DravlenBar final : public BarProcess {
  public:
    const char* Name() const override { return "Dravlen"; }

    bool Start(const std::string& displayName, const std::filesystem::path& folder,
               std::string& why) override {
        std::filesystem::create_directories(folder / "runtime");
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        std::vector<std::string> environment{"DISPLAY=" + displayName,
                                             "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                             "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                             "DRAVLEN_MODULE_PATH=" MODULE_FOLDER, "DRAVLEN_PROFILE="};
        // The bar measured at a device scale of its own: DRAVLEN_SCALE=2 bench_native.
        if (const char* scale = std::getenv("DRAVLEN_SCALE"))
            environment.push_back(std::string("DRAVLEN_SCALE=") + scale);
        process_ = std::make_unique<ChildProcess>(
            DESKTOP_PROGRAM,
            std::vector<std::string>{"--native", "--profile=" + (folder / "profile.db").string()},
            std::move(environment));
        std::string line;
        do line = process_->ReadLine(kStartTimeoutMs);
        while (!line.empty() && line.find(kReadyLine) == std::string::npos);
        if (line.empty()) why = "dravlen-desktop --native did not start";
        return !line.empty();
    }

    Window ShownBar(Display* display) const override { return ShownOverrideRedirectBar(display); }
};

}  // namespace

std::unique_ptr<BarProcess> MakeDravlenBar() {
    return std::make_unique<DravlenBar>();
}
