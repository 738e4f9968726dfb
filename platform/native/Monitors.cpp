#include "native/Monitors.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <charconv>

namespace platform::native {
namespace {

constexpr int kRandrMonitorsMajor = 1;
constexpr int kRandrMonitorsMinor = 5;

bool RandrHasMonitors(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor))
        return false;
    return major > kRandrMonitorsMajor || (major == kRandrMonitorsMajor && minor >= kRandrMonitorsMinor);
}

std::string AtomText(Display* display, Atom atom) {
    char* text = atom != None ? XGetAtomName(display, atom) : nullptr;
    if (text == nullptr) return {};
    std::string name(text);
    XFree(text);
    return name;
}

void ReadRandrMonitors(Display* display, std::vector<Monitor>& monitors) {
    if (!RandrHasMonitors(display)) return;
    int count = 0;
    XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (info == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = info[i];
        monitors.push_back(Monitor{AtomText(display, m.name), m.x, m.y, m.width, m.height, m.primary != 0,
                                   m.mwidth, m.mheight});
    }
    XRRFreeMonitors(info);
}

bool SameRectangle(const Monitor& a, const Monitor& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Heads beyond the count RandR listed, unless RandR already lists the same rectangle.
void AddXineramaHeads(Display* display, std::vector<Monitor>& monitors) {
    int event = 0, error = 0;
    if (!XineramaQueryExtension(display, &event, &error) || !XineramaIsActive(display)) return;
    int count = 0;
    XineramaScreenInfo* heads = XineramaQueryScreens(display, &count);
    if (heads == nullptr) return;
    const std::size_t listedByRandr = monitors.size();
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) < listedByRandr) continue;
        Monitor head{"XINERAMA-" + std::to_string(i),
                     heads[i].x_org,
                     heads[i].y_org,
                     heads[i].width,
                     heads[i].height,
                     false,
                     0,
                     0,
                     true};
        const bool listed = std::any_of(monitors.begin(), monitors.end(),
                                        [&head](const Monitor& m) { return SameRectangle(m, head); });
        if (!listed) monitors.push_back(std::move(head));
    }
    XFree(heads);
}

}  // namespace

std::vector<Monitor> ReadMonitors(Display* display) {
    std::vector<Monitor> monitors;
    ReadRandrMonitors(display, monitors);
    AddXineramaHeads(display, monitors);
    if (monitors.empty()) {
        const int screen = DefaultScreen(display);
        monitors.push_back(Monitor{"screen", 0, 0, DisplayWidth(display, screen),
                                   DisplayHeight(display, screen), true, DisplayWidthMM(display, screen),
                                   DisplayHeightMM(display, screen)});
    }
    return monitors;
}

const Monitor* ChooseMonitor(const std::vector<Monitor>& monitors, std::string_view choice) {
    if (monitors.empty()) return nullptr;
    for (const Monitor& monitor : monitors)
        if (choice != "primary" && monitor.name == choice) return &monitor;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), index);
    if (!choice.empty() && error == std::errc() && end == choice.data() + choice.size() &&
        index < monitors.size())
        return &monitors[index];
    const auto primary =
        std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
    return primary != monitors.end() ? &*primary : &monitors.front();
}

}  // namespace platform::native
