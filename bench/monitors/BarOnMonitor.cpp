#include "BarOnMonitor.h"

namespace {

constexpr int kThickerThanIndicator = 8;
constexpr int kStartTimeoutMs = 20000;
constexpr char kReadyLine[] = "the task bar of this X display";

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

// A window may go between the listing and the look at it (the bar destroys its windows as it hides): its
// error is ignored and it is skipped.
std::optional<Panel> PanelAt(Display* display, int x, int y) {
    const auto previous = XSetErrorHandler(IgnoreError);
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::optional<Panel> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display, children[i], &a)) continue;
        if (a.override_redirect && a.map_state == IsViewable && a.width > kThickerThanIndicator &&
            a.height > kThickerThanIndicator && x >= a.x && x < a.x + a.width && y >= a.y &&
            y < a.y + a.height)
            found = Panel{a.x, a.y, a.width, a.height};
    }
    if (children) XFree(children);
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

bool SetMode(const std::string& displayName, const char* mode) {
    ChildProcess xrandr(XRANDR_PROGRAM, {"--output", "default", "--mode", mode}, {"DISPLAY=" + displayName});
    xrandr.ReadToEnd();
    return xrandr.Wait() == 0;
}

BarOnMonitor::BarOnMonitor(const std::string& displayName, const std::string& monitor,
                           const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "runtime");
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    process_ = std::make_unique<ChildProcess>(
        BAR_PROGRAM,
        std::vector<std::string>{"--profile=" + (folder / "profile.db").string(), "--monitor=" + monitor},
        std::vector<std::string>{"DISPLAY=" + displayName, "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                 "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                 "DRAVLEN_MODULE_PATH=" MODULE_FOLDER, "DRAVLEN_PROFILE="});
    std::string line;
    do line = process_->ReadLine(kStartTimeoutMs);
    while (!line.empty() && line.find(kReadyLine) == std::string::npos);
    started_ = !line.empty();
}

BarOnMonitor::~BarOnMonitor() {
    if (!process_) return;
    process_->Terminate();
    process_->ReadToEnd();
    process_->Wait();
}
