#include "TestClient.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "WindowManagerSession.h"

namespace {

constexpr unsigned int kSide = 200;
constexpr long kIconicState = 3;

}  // namespace

TestClient::TestClient(const std::string& display, const char* title, const char* className)
    : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) return;
    SurviveDisplayLoss(display_);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, kSide, kSide, 0, 0, 0);
    if (title != nullptr) SetTitle(title);
    if (className != nullptr) {
        XClassHint hint{const_cast<char*>("testclient"), const_cast<char*>(className)};
        XSetClassHint(display_, window_, &hint);
    }
    Atom deleteWindow = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display_, window_, &deleteWindow, 1);
    XMapWindow(display_, window_);
    XFlush(display_);
}

TestClient::~TestClient() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

void TestClient::SetTitle(const std::string& title) {
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XFlush(display_);
}

void TestClient::SetIcon(const std::vector<unsigned long>& items) {
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
                    static_cast<int>(items.size()));
    XFlush(display_);
}

void TestClient::Destroy() {
    XDestroyWindow(display_, window_);
    XFlush(display_);
}

bool TestClient::AskedToClose() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ClientMessage &&
            static_cast<Atom>(event.xclient.data.l[0]) == XInternAtom(display_, "WM_DELETE_WINDOW", False))
            askedToClose_ = true;
    }
    return askedToClose_;
}

bool TestClient::Iconic() {
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(display_, window_, wmState, 0, 1, False, wmState, &type, &format, &count, &after,
                           &data) == Success &&
        count == 1) {
        iconic = *reinterpret_cast<long*>(data) == kIconicState;
    }
    if (data) XFree(data);
    return iconic;
}
