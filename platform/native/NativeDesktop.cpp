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
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "native/ClientWatcher.h"
#include "native/EwmhRequests.h"
#include "native/HotKeyGrab.h"
#include "native/MonitorWatch.h"
#include "native/Monitors.h"
#include "native/OwnWindows.h"
#include "native/PointerBarriers.h"
#include "native/Properties.h"
#include "native/RawInput.h"
#include "native/ScreenScale.h"
#include "platform/gpi_surface.h"
#include "platform/native.h"
#include "platform/win.h"
#include "platform/win_system.h"
#include "present/DisplayConnection.h"
#include "shell/ProxyFrames.h"

namespace platform::native {
namespace {

// Xlib calls this first and then the connection's exit handler, whose default ends the process;
// NoteDisplayLost takes its place on the event connection.
int NoteIoError(Display*) {
    return 0;
}

// Counts from construction to destruction, not just while Run is active, so a desktop that is
// still starting is seen by AnyOpen too.
std::atomic<int> openDesktops{0};

void NoteDisplayLost(Display*, void* lost) {
    static_cast<std::atomic<bool>*>(lost)->store(true);
}

class X11NativeDesktop final : public NativeDesktop {
  public:
    X11NativeDesktop(Display* events, Display* requests, std::string monitor, bool onlyTasksOnTheMonitor)
        : events_(events),
          monitors_(events_, std::move(monitor)),
          atoms_(events),
          requests_(requests),
          proxies_(requests_),
          watcher_(events_, proxies_, onlyTasksOnTheMonitor),
          ownWindows_(events_, atoms_),
          hotKeys_(events_,
                   [this](Window focus) {
                       return ownWindows_.HoldsKeyboard() || ownWindows_.WindowOf(focus) != NULLHANDLE;
                   }),
          rawInput_(events_, hotKeys_),
          barriers_(events_) {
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
        monitors_.Select();
        GrabWantedHotKeys();
        XFlush(events_);
        ready_ = true;
        if (whenReady_) whenReady_();
        const End end = Loop();
        if (end == End::DisplayLost) requests_.Abandon();
        proxies_.Stop();
        return end;
    }

    void Stop() override {
        stopping_ = true;
        Wake();
    }

    // The X thread owns the connection's writes: the keys are grabbed there, at once.
    void GrabHotKeys(ULONG shiftFlags, UCHAR forwardScan, UCHAR reverseScan) override {
        {
            std::lock_guard lock(hotKeysMutex_);
            wantedHotKeys_ = WantedHotKeys{shiftFlags, {forwardScan, reverseScan}};
        }
        Wake();
    }

    void WhenReady(std::function<void()> ready) override { whenReady_ = std::move(ready); }
    void WhenScreenMoves(std::function<void()> moved) override { whenScreenMoves_ = std::move(moved); }
    std::string MonitorName() const override {
        std::lock_guard lock(monitorNameMutex_);
        return monitorName_;
    }

    // Stays true after Run has returned.
    bool Ready() const override { return ready_.load(); }
    HWND ProxyOf(unsigned long window) const override { return proxies_.ProxyOf(window); }

  private:
    // One wait, on three descriptors: the X connection, Stop, and the window system's note that our
    // windows changed. Nothing wakes the thread on a timer.
    End Loop() {
        bool windowsChanged = true;  // windows made before Run are shown at once
        for (;;) {
            while (!lost_ && XPending(events_) > 0) {
                XEvent event;
                XNextEvent(events_, &event);
                if (!rawInput_.Handle(event) && !barriers_.Handle(event) && !monitors_.Handle(event) &&
                    !hotKeys_.Handle(event) && !ownWindows_.Handle(event))
                    watcher_.Handle(event);
            }
            const bool clientsRestacked = watcher_.Flush();
            if (lost_) return End::DisplayLost;
            if (monitors_.Update()) ScreenMoved();
            if (windowsChanged) ownWindows_.Refresh();
            if (clientsRestacked) ownWindows_.KeepAboveClients();
            barriers_.Update(ScreenArea(), monitors_.Monitors(), !ownWindows_.AnyPanelMapped());
            XFlush(events_);
            windowsChanged = false;
            if (XEventsQueued(events_, QueuedAlready) > 0)
                continue;  // read with a reply: poll would miss them
            std::array<pollfd, 3> sources{{{ConnectionNumber(events_), POLLIN, 0},
                                           {wakeFd_, POLLIN, 0},
                                           {ownWindows_.ChangesFd(), POLLIN, 0}}};
            poll(sources.data(), sources.size(), -1);
            if (sources[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t drained = read(wakeFd_, &count, sizeof count);
                if (stopping_) return End::Stopped;
                GrabWantedHotKeys();
            }
            if (sources[0].revents & (POLLHUP | POLLERR)) XPending(events_);  // lets Xlib notice the loss
            windowsChanged = (sources[2].revents & POLLIN) != 0;
        }
    }

    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    }

    void GrabWantedHotKeys() {
        std::optional<WantedHotKeys> wanted;
        {
            std::lock_guard lock(hotKeysMutex_);
            wanted.swap(wantedHotKeys_);
        }
        if (wanted) hotKeys_.Grab(wanted->shiftFlags, wanted->scans);
    }

    void ScreenMoved() {
        watcher_.ScreenMoved();
        {
            std::lock_guard lock(monitorNameMutex_);
            monitorName_ = monitors_.MonitorName();
        }
        if (whenScreenMoves_) whenScreenMoves_();
    }

    struct WantedHotKeys {
        ULONG shiftFlags;
        std::array<UCHAR, 2> scans;
    };

    Display* events_;
    MonitorWatch monitors_;
    Atoms atoms_;
    EwmhRequests requests_;
    shell::ProxyFrames proxies_;
    ClientWatcher watcher_;
    OwnWindows ownWindows_;
    HotKeyGrab hotKeys_;
    RawInput rawInput_;
    PointerBarriers barriers_;
    int wakeFd_ = -1;  // Stop, or hot keys to grab
    std::atomic<bool> stopping_{false};
    std::mutex hotKeysMutex_;
    std::optional<WantedHotKeys> wantedHotKeys_;
    std::atomic<bool> lost_{false};
    std::atomic<bool> ready_{false};
    std::function<void()> whenReady_;
    std::function<void()> whenScreenMoves_;
    mutable std::mutex monitorNameMutex_;
    std::string monitorName_ = monitors_.MonitorName();
};

// Chosen before the screen's size is set and before our windows draw: both count in logical pixels.
void UseScreenScale(Display* display, const std::string& monitor) {
    const std::vector<Monitor> monitors = ReadMonitors(display);
    const Monitor* chosen = ChooseMonitor(monitors, monitor);
    if (chosen == nullptr) return;
    const ScreenScale scale = ChooseScreenScale(display, *chosen);
    SetDeviceScale(scale.factor, scale.dotsPerInch);
}

}  // namespace

bool NativeDesktop::AnyOpen() {
    return openDesktops.load() > 0;
}

std::vector<Monitor> ListMonitors(const char* displayName) {
    Display* display = present::OpenDisplayConnection(displayName);
    if (display == nullptr) return {};
    std::vector<Monitor> monitors = ReadMonitors(display);
    XCloseDisplay(display);
    return monitors;
}

std::unique_ptr<NativeDesktop> NativeDesktop::Open(const char* displayName, const std::string& monitor,
                                                   bool onlyTasksOnTheMonitor) {
    IgnoreXErrors();
    XSetIOErrorHandler(NoteIoError);
    Display* events = present::OpenDisplayConnection(displayName);
    if (events == nullptr) return nullptr;
    Display* requests = present::OpenDisplayConnection(displayName);
    if (requests == nullptr) {
        XCloseDisplay(events);
        return nullptr;
    }
    UseScreenScale(events, monitor);
    return std::make_unique<X11NativeDesktop>(events, requests, monitor, onlyTasksOnTheMonitor);
}

}  // namespace platform::native
