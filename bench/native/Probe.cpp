#include "Probe.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <cstring>

#include "WindowManagerSession.h"

namespace {

int MillisecondsBetween(Probe::Clock::time_point from, Probe::Clock::time_point to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

}  // namespace

Probe::Probe(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    if (display_ == nullptr) {
        why_ = "the display cannot be opened";
        return;
    }
    SurviveDisplayLoss(display_);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) why_ = "the X server has no XTest";
    if (!XDamageQueryExtension(display_, &damageEventBase_, &error)) why_ = "the X server has no XDamage";
}

Probe::~Probe() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

int Probe::ScreenWidth() const {
    return DisplayWidth(display_, DefaultScreen(display_));
}

int Probe::ScreenHeight() const {
    return DisplayHeight(display_, DefaultScreen(display_));
}

void Probe::MovePointer(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XFlush(display_);
}

int Probe::ManagedClients() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom clientList = XInternAtom(display_, "_NET_CLIENT_LIST", False);
    XGetWindowProperty(display_, DefaultRootWindow(display_), clientList, 0, 1 << 16, False, AnyPropertyType,
                       &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return format == 32 ? static_cast<int>(count) : 0;
}

void Probe::Track(Window window, int shownHeight, bool withDamage) {
    if (damage_ != None) XDamageDestroy(display_, damage_);
    damage_ = None;
    tracked_ = window;
    shownHeight_ = shownHeight;
    XSelectInput(display_, window, StructureNotifyMask);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    mapped_ = attributes.map_state != IsUnmapped;
    height_ = attributes.height;
    if (withDamage) damage_ = XDamageCreate(display_, window, XDamageReportNonEmpty);
    XSync(display_, False);
}

std::vector<std::uint32_t> Probe::Pixels() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, tracked_, &attributes);
    std::vector<std::uint32_t> pixels;
    XImage* image = XGetImage(display_, tracked_, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    pixels.reserve(static_cast<std::size_t>(image->width * image->height));
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
}

std::optional<Probe::Clock::time_point> Probe::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (done()) return Clock::now();
    for (;;) {
        XFlush(display_);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            const Clock::time_point arrived = Clock::now();
            Handle(event);
            if (done()) return arrived;
        }
        const int left = MillisecondsBetween(Clock::now(), deadline);
        if (left <= 0) return std::nullopt;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, left);
    }
}

std::optional<Probe::Clock::time_point> Probe::WaitForChange(const std::vector<std::uint32_t>& before,
                                                             int timeoutMs) {
    for (;;) {
        const std::uint64_t seen = damages_;
        const auto repainted = WaitUntil([&] { return damages_ != seen; }, timeoutMs);
        if (!repainted || Pixels() != before) return repainted;
    }
}

bool Probe::WaitForQuiet(int quietMs, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        const std::uint64_t before = damages_;
        if (!WaitUntil([&] { return damages_ != before; }, quietMs)) return true;
    }
    return false;
}

void Probe::Handle(const XEvent& event) {
    if (damage_ != None && event.type == damageEventBase_ + XDamageNotify) {
        ++damages_;
        XDamageSubtract(display_, damage_, None, None);
        return;
    }
    if (event.xany.window != tracked_) return;
    switch (event.type) {
        case MapNotify:
            mapped_ = true;
            break;
        case UnmapNotify:
            mapped_ = false;
            break;
        case ConfigureNotify:
            height_ = event.xconfigure.height;
            break;
        default:
            break;
    }
}
