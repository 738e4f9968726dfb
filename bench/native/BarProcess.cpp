#include "BarProcess.h"

namespace {

// A bar that does not stop within this time is killed.
constexpr int kStopTimeoutMs = 15000;
// The indicator line along the edge is this high at most; the bar is higher.
constexpr int kIndicatorHeight = 2;

}  // namespace

void BarProcess::Stop() {
    if (!process_) return;
    process_->Terminate();
    process_->ReadToEnd(kStopTimeoutMs);
    process_.reset();
}

Window ShownOverrideRedirectBar(Display* display) {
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
