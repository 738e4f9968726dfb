// tint2 from the system, with a configuration of the benchmark's own: one bottom panel holding only a
// task bar, hiding itself at its fastest setting.
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "BarProcess.h"
#include "WindowManagerSession.h"

namespace {

constexpr int kPanelHeight = 30;
constexpr int kStartTimeoutMs = 10000;
constexpr int kPollSliceMs = 20;

// Shown at once when the pointer enters the 2-pixel strip it hides to; hidden 0.1 s after it leaves.
constexpr const char* kConfiguration = R"(# Written by bench_native.
rounded = 0
border_width = 0
background_color = #303030 100
border_color = #000000 0

rounded = 0
border_width = 1
background_color = #505050 100
border_color = #a0a0a0 100

panel_items = T
panel_size = 100% 30
panel_margin = 0 0
panel_padding = 2 2 2
panel_background_id = 1
panel_position = bottom center horizontal
panel_layer = top
panel_dock = 0
wm_menu = 0
strut_policy = none
disable_transparency = 1
mouse_effects = 0
autohide = 1
autohide_show_timeout = 0
autohide_hide_timeout = 0.1
autohide_height = 2

taskbar_mode = single_desktop
taskbar_name = 0
taskbar_padding = 0 0 2
taskbar_background_id = 0

task_text = 1
task_icon = 1
task_centered = 1
task_maximum_size = 140 24
task_padding = 4 2 4
task_tooltip = 0
task_font_color = #ffffff 100
task_background_id = 2
task_active_background_id = 2
task_iconified_background_id = 2
urgent_nb_of_blink = 0
)";

std::string FindInPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

bool IsTint2(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) return false;
    const bool tint2 = hint.res_name != nullptr && std::strcmp(hint.res_name, "tint2") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return tint2;
}

// tint2's panel among the root's children and their children (the window manager may frame it).
Window FindPanel(Display* display, Window under, int depth) {
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return None;
    Window panel = None;
    for (unsigned int i = 0; i < count && panel == None; ++i)
        panel = IsTint2(display, children[i]) ? children[i]
                : depth > 0                   ? FindPanel(display, children[i], depth - 1)
                                              : None;
    if (children) XFree(children);
    return panel;
}

class Tint2Bar final : public BarProcess {
  public:
    const char* Name() const override { return "tint2"; }

    bool Start(const std::string& displayName, const std::filesystem::path& folder,
               std::string& why) override {
        const std::string program = FindInPath("tint2");
        if (program.empty()) {
            why = "tint2 is not installed";
            return false;
        }
        std::filesystem::create_directories(folder);
        const std::filesystem::path configuration = folder / "tint2rc";
        std::ofstream(configuration) << kConfiguration;
        process_ = std::make_unique<ChildProcess>(
            program, std::vector<std::string>{"-c", configuration.string()},
            std::vector<std::string>{"DISPLAY=" + displayName,
                                     "XDG_CONFIG_HOME=" + (folder / "config").string()});
        Display* display = XOpenDisplay(displayName.c_str());
        if (display == nullptr) return false;
        SurviveDisplayLoss(display);
        bool started = false;
        for (int waited = 0; waited < kStartTimeoutMs && !started; waited += kPollSliceMs) {
            started = FindPanel(display, DefaultRootWindow(display), 1) != None;
            if (!started) process_->ReadLine(kPollSliceMs);
        }
        XCloseDisplay(display);
        if (!started) why = "tint2 did not show its panel";
        return started;
    }

    Window ShownBar(Display* display) const override {
        const Window panel = FindPanel(display, DefaultRootWindow(display), 1);
        XWindowAttributes a{};
        if (panel == None || !XGetWindowAttributes(display, panel, &a)) return None;
        return a.map_state == IsViewable && a.height == kPanelHeight ? panel : None;
    }
};

}  // namespace

std::unique_ptr<BarProcess> MakeTint2Bar() {
    return std::make_unique<Tint2Bar>();
}
