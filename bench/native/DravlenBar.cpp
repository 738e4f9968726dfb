// dravlen-desktop --native, the build's own, with a profile, configuration and runtime folder of its own.
#include <X11/Xutil.h>

#include "BarProcess.h"

namespace {

constexpr const char* kReadyLine = "the task bar of this X display";
constexpr int kStartTimeoutMs = 20000;
// The indicator line along the edge is this high at most; the bar is higher.
constexpr int kIndicatorHeight = 2;

class DravlenBar final : public BarProcess {
  public:
    const char* Name() const override { return "Dravlen"; }

    bool Start(const std::string& displayName, const std::filesystem::path& folder,
               std::string& why) override {
        std::filesystem::create_directories(folder / "runtime");
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        process_ = std::make_unique<ChildProcess>(
            DESKTOP_PROGRAM,
            std::vector<std::string>{"--native", "--profile=" + (folder / "profile.db").string()},
            std::vector<std::string>{"DISPLAY=" + displayName,
                                     "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                     "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                     "DRAVLEN_MODULE_PATH=" MODULE_FOLDER, "DRAVLEN_PROFILE="});
        std::string line;
        do line = process_->ReadLine(kStartTimeoutMs);
        while (!line.empty() && line.find(kReadyLine) == std::string::npos);
        if (line.empty()) why = "dravlen-desktop --native did not start";
        return !line.empty();
    }

    // The shown override-redirect window along the bottom edge that is higher than the indicator.
    Window ShownBar(Display* display) const override {
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        const int screenHeight = DisplayHeight(display, DefaultScreen(display));
        Window bar = None;
        for (unsigned int i = 0; i < count && bar == None; ++i) {
            XWindowAttributes a{};
            XGetWindowAttributes(display, children[i], &a);
            if (a.override_redirect && a.map_state == IsViewable && a.height > kIndicatorHeight &&
                a.y + a.height == screenHeight)
                bar = children[i];
        }
        if (children) XFree(children);
        return bar;
    }
};

}  // namespace

std::unique_ptr<BarProcess> MakeDravlenBar() {
    return std::make_unique<DravlenBar>();
}
