// The X thread of native mode: one connection for events, read in Run until Stop or the display's loss.
// A lost display must not end the process (Xlib's default): the I/O error handlers note the loss and
// return, Run leaves its loop and gives everything back in order. The same thread shows our own windows
// (OwnWindows) and feeds the pointer's moves and the keys anywhere on the screen to the input stream
// (RawInput, HotKeyGrab).
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

#include "native/ClientWatcher.h"
#include "native/EwmhRequests.h"
#include "native/HotKeyGrab.h"
#include "native/OwnWindows.h"
#include "native/Properties.h"
#include "native/RawInput.h"
#include "platform/native.h"
#include "platform/win.h"
#include "platform/win_system.h"
#include "present/DisplayConnection.h"
#include "shell/ProxyFrames.h"

namespace platform::native {
namespace {

int NoteIoError(Display*) {
    return 0;
}

std::atomic<int> openDesktops{0};

void NoteDisplayLost(Display*, void* lost) {
    static_cast<std::atomic<bool>*>(lost)->store(true);
}

class X11NativeDesktop final : public NativeDesktop {
  public:
    X11NativeDesktop(Display* events, Display* requests)
        : events_(events),
          atoms_(events),
          requests_(requests),
          proxies_(requests_),
          watcher_(events_, proxies_),
          ownWindows_(events_, atoms_),
          hotKeys_(events_, [this](Window window) { return ownWindows_.WindowOf(window) != NULLHANDLE; }),
          rawInput_(events_, hotKeys_) {
        wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        XSetIOErrorExitHandler(events_, NoteDisplayLost, &lost_);
        ++openDesktops;
    }
    ~X11NativeDesktop() override {
        --openDesktops;
        proxies_.Stop();
        if (wakeFd_ >= 0) close(wakeFd_);
        ownWindows_.Close(lost_);
        ReleaseDisplay(events_, lost_);
    }

    End Run() override {
        if (!proxies_.Start()) return End::Stopped;
        watcher_.Start();
        XFlush(events_);
        ready_ = true;
        if (whenReady_) whenReady_();
        const End end = Loop();
        if (end == End::DisplayLost) requests_.Abandon();
        proxies_.Stop();
        return end;
    }

    void Stop() override {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    }

    void GrabHotKeys(ULONG shiftFlags, UCHAR forwardScan, UCHAR reverseScan) override {
        hotKeys_.Grab(shiftFlags, {forwardScan, reverseScan});
    }

    void WhenReady(std::function<void()> ready) override { whenReady_ = std::move(ready); }

    bool Ready() const override { return ready_.load(); }
    HWND ProxyOf(unsigned long window) const override { return proxies_.ProxyOf(window); }

  private:
    End Loop() {
        for (;;) {
            while (!lost_ && XPending(events_) > 0) {
                XEvent event;
                XNextEvent(events_, &event);
                if (!rawInput_.Handle(event) && !hotKeys_.Handle(event) && !ownWindows_.Handle(event))
                    watcher_.Handle(event);
            }
            watcher_.Flush();
            const std::chrono::milliseconds wait =
                lost_ ? std::chrono::milliseconds(0) : ownWindows_.Refresh();
            XFlush(events_);
            if (lost_) return End::DisplayLost;
            std::array<pollfd, 2> sources{{{ConnectionNumber(events_), POLLIN, 0}, {wakeFd_, POLLIN, 0}}};
            poll(sources.data(), sources.size(), static_cast<int>(wait.count()));
            if (sources[1].revents & POLLIN) return End::Stopped;
            if (sources[0].revents & (POLLHUP | POLLERR)) XPending(events_);  // lets Xlib notice the loss
        }
    }

    Display* events_;
    Atoms atoms_;
    EwmhRequests requests_;
    shell::ProxyFrames proxies_;
    ClientWatcher watcher_;
    OwnWindows ownWindows_;
    HotKeyGrab hotKeys_;
    RawInput rawInput_;
    int wakeFd_ = -1;
    std::atomic<bool> lost_{false};
    std::atomic<bool> ready_{false};
    std::function<void()> whenReady_;
};

}  // namespace

bool NativeDesktop::AnyOpen() {
    return openDesktops.load() > 0;
}

std::unique_ptr<NativeDesktop> NativeDesktop::Open(const char* displayName) {
    IgnoreXErrors();
    XSetIOErrorHandler(NoteIoError);
    Display* events = present::OpenDisplayConnection(displayName);
    if (events == nullptr) return nullptr;
    Display* requests = present::OpenDisplayConnection(displayName);
    if (requests == nullptr) {
        XCloseDisplay(events);
        return nullptr;
    }
    const int screen = DefaultScreen(events);
    WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, DisplayWidth(events, screen));
    WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, DisplayHeight(events, screen));
    return std::make_unique<X11NativeDesktop>(events, requests);
}

}  // namespace platform::native
