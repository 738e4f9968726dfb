#include "native/MonitorWatch.h"

#include <X11/extensions/Xrandr.h>

#include <utility>

#include "native/Monitors.h"

namespace platform::native {

MonitorWatch::MonitorWatch(Display* display, std::string choice)
    : display_(display), choice_(std::move(choice)) {
    int errorBase = 0;
    if (!XRRQueryExtension(display_, &randrEventBase_, &errorBase)) randrEventBase_ = -1;
    Choose();
}

void MonitorWatch::Select() {
    if (randrEventBase_ < 0) return;
    XRRSelectInput(display_, DefaultRootWindow(display_),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
}

bool MonitorWatch::Handle(XEvent& event) {
    if (randrEventBase_ < 0) return false;
    if (event.type != randrEventBase_ + RRScreenChangeNotify && event.type != randrEventBase_ + RRNotify)
        return false;
    XRRUpdateConfiguration(&event);
    changed_ = true;
    return true;
}

bool MonitorWatch::Update() {
    if (!changed_) return false;
    changed_ = false;
    return Choose();
}

bool MonitorWatch::Choose() {
    monitors_ = ReadMonitors(display_);
    const Monitor* chosen = ChooseMonitor(monitors_, choice_);
    const RootRectangle area{chosen->x, chosen->y, chosen->width, chosen->height};
    name_ = chosen->name;
    const bool moved =
        area.x != area_.x || area.y != area_.y || area.width != area_.width || area.height != area_.height;
    if (moved) SetScreenArea(area);
    area_ = area;
    return moved;
}

}  // namespace platform::native
