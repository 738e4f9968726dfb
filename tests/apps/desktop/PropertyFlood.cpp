#include "PropertyFlood.h"

#include <X11/Xatom.h>

#include <chrono>

namespace {

constexpr int kClientsOfEachKind = 3;
constexpr unsigned int kSide = 120;
// About 6 000 changes a second, the pace of a real flood: a burst of 60 every 10 ms, each burst ended by a
// round trip so that the server has taken it.
constexpr int kRoundsPerBurst = 10;
constexpr std::chrono::milliseconds kBurstPeriod{10};

}  // namespace

PropertyFlood::PropertyFlood(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
    netWmState_ = XInternAtom(display_, "_NET_WM_STATE", False);
    skipTaskbar_ = XInternAtom(display_, "_NET_WM_STATE_SKIP_TASKBAR", False);
    for (std::vector<Window>* kind : {&titled_, &skipping_}) {
        for (int i = 0; i < kClientsOfEachKind; ++i) {
            const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 20 * i, 20 * i,
                                                      kSide, kSide, 0, 0, 0);
            XStoreName(display_, window, "Flood");
            XMapWindow(display_, window);
            kind->push_back(window);
        }
    }
    XSync(display_, False);
}

PropertyFlood::~PropertyFlood() {
    Stop();
    if (display_ != nullptr) XCloseDisplay(display_);
}

void PropertyFlood::Start() {
    thread_ = std::thread([this] { Run(); });
}

void PropertyFlood::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void PropertyFlood::Run() {
    auto burst = std::chrono::steady_clock::now();
    for (long round = 0; !stop_;) {
        for (int i = 0; i < kRoundsPerBurst; ++i, ++round) Change(round);
        XSync(display_, False);
        sent_ += kRoundsPerBurst * kClientsOfEachKind * 2;
        burst += kBurstPeriod;
        std::this_thread::sleep_until(burst);
    }
}

void PropertyFlood::Change(long round) {
    const std::string title = "Flood " + std::to_string(round);
    for (const Window window : titled_) {
        XChangeProperty(display_, window, netWmName_, utf8String_, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    }
    const int states = round % 2;
    for (const Window window : skipping_) {
        XChangeProperty(display_, window, netWmState_, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&skipTaskbar_), states);
    }
}
