#include "X11Window.h"

#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <csetjmp>
#include <cstdint>

#include "DisplayConnection.h"
#include "X11Input.h"
#include "platform/win.h"
#include "platform/win_screenwatch.h"
#include "platform/win_system.h"

namespace platform::present {
namespace {

// The presenter sleeps until the window system says the screen changed (or an X event comes).
constexpr int kUntilSomethingHappens = -1;
constexpr int kPixelDepth = 24;
constexpr int kBitsPerPixel = 32;
constexpr long kEventMask = ExposureMask | PointerMotionMask | ButtonPressMask | ButtonReleaseMask |
                            KeyPressMask | KeyReleaseMask | EnterWindowMask | LeaveWindowMask |
                            StructureNotifyMask;
constexpr char kWindowTitle[] = "Dravlen desktop";

// The display broke: Xlib calls its I/O error handler, which must not return. It jumps back into Run, which
// leaves the display alone from then on.
thread_local std::jmp_buf* displayLostJump = nullptr;

int OnDisplayLost(Display*) {
    if (displayLostJump) std::longjmp(*displayLostJump, 1);
    return 0;
}

void FixSize(Display* display, Window window, LONG cx, LONG cy) {
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = static_cast<int>(cx);
    hints->min_height = hints->max_height = static_cast<int>(cy);
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

}  // namespace

bool DisplayAvailable(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

std::unique_ptr<X11Presenter> X11Presenter::Open(const char* displayName) {
    Display* display = OpenDisplayConnection(displayName);
    if (!display) return nullptr;
    auto window = std::make_unique<X11Window>(display, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
                                              WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    if (!window->Created()) return nullptr;
    return window;
}

X11Window::X11Window(Display* display, LONG cx, LONG cy)
    : display_(display), cx_(cx), cy_(cy), frame_(cx, cy) {
    const int screen = DefaultScreen(display_);
    if (DefaultDepth(display_, screen) != kPixelDepth) return;
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, static_cast<unsigned>(cx_),
                                  static_cast<unsigned>(cy_), 0, BlackPixel(display_, screen),
                                  BlackPixel(display_, screen));
    XStoreName(display_, window_, kWindowTitle);
    FixSize(display_, window_, cx_, cy_);
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display_, window_, &deleteWindow_, 1);
    XSelectInput(display_, window_, kEventMask);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    image_ = XCreateImage(display_, DefaultVisual(display_, screen), kPixelDepth, ZPixmap, 0,
                          reinterpret_cast<char*>(frame_.Pixels()), static_cast<unsigned>(cx_),
                          static_cast<unsigned>(cy_), kBitsPerPixel, 0);
    if (image_) image_->byte_order = LSBFirst;
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    changesFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (changesFd_ >= 0) win::WatchScreen(changesFd_);
    XMapWindow(display_, window_);
    XFlush(display_);
}

X11Window::~X11Window() {
    if (changesFd_ >= 0) {
        win::UnwatchScreen(changesFd_);
        close(changesFd_);
    }
    if (wakeFd_ >= 0) close(wakeFd_);
    if (!display_) return;  // the display broke: nothing of it can be given back
    if (image_) {
        image_->data = nullptr;  // the pixels belong to the frame
        XDestroyImage(image_);
    }
    if (gc_) XFreeGC(display_, gc_);
    if (window_) XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

X11Presenter::End X11Window::Run() {
    std::jmp_buf jump;
    displayLostJump = &jump;
    XSetIOErrorHandler(OnDisplayLost);
    if (setjmp(jump) != 0) {
        displayLostJump = nullptr;
        display_ = nullptr;
        return End::DisplayLost;
    }
    const End end = Loop();
    displayLostJump = nullptr;
    return end;
}

X11Presenter::End X11Window::Loop() {
    for (;;) {
        if (HandleEvents()) return End::WindowClosed;
        Refresh();
        if (WaitForEvents()) return End::Stopped;
    }
}

void X11Window::Stop() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

bool X11Window::WaitForEvents() {
    std::array<pollfd, 3> sources{
        {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}, {changesFd_, POLLIN, 0}}};
    if (XPending(display_) == 0) poll(sources.data(), sources.size(), kUntilSomethingHappens);
    changed_ = changed_ || (sources[2].revents & POLLIN) != 0;
    return (sources[1].revents & POLLIN) != 0;
}

bool X11Window::HandleEvents() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_)
            return true;
        if (event.type == MapNotify) mapped_ = true;
        if (event.type == MapNotify && composes_ > 0) shown_ = true;
        if (event.type == Expose)
            Put(Tile{event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
        FeedInput(event, cx_, cy_);
    }
    return false;
}

// The screen is composed at the first pass and then only after the window system said it changed; the
// watch is re-armed first, so that a change made while composing makes the next pass compose again.
void X11Window::Refresh() {
    if (!changed_) return;
    changed_ = false;
    win::ScreenChangesSeen(changesFd_);
    for (const Tile& tile : frame_.Capture()) Put(tile);
    ++composes_;
    XFlush(display_);
    if (mapped_) shown_ = true;
}

void X11Window::Put(const Tile& tile) {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    XPutImage(display_, window_, gc_, image_, x, y, x, y, static_cast<unsigned>(tile.width),
              static_cast<unsigned>(tile.height));
}

}  // namespace platform::present
