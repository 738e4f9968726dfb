// The Wayland thread of native mode: one connection to the compositor, read in Run until Stop or the
// connection's loss, in one poll over the display's descriptor, a wake-up eventfd (Stop, and the proxies'
// requests) and the window system's note that our windows changed. Nothing wakes it on a timer. After a
// pass in which our windows changed they are compared once; what the compositor is ready for is sent.
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gpi_surface.h"
#include "platform/wayland.h"
#include "platform/win.h"
#include "platform/win_screenwatch.h"
#include "platform/win_system.h"
#include "wayland/ForeignToplevels.h"
#include "wayland/Globals.h"
#include "wayland/HotKeyHold.h"
#include "wayland/KeyboardInput.h"
#include "wayland/LayerWindows.h"
#include "wayland/OutputChoice.h"
#include "wayland/Outputs.h"
#include "wayland/PointerInput.h"

namespace platform::wayland {
namespace {

constexpr double kBaseDotsPerInch = 96;

// The scale of the output the bar starts on; our buffers keep it while the bar runs.
int StartingScale(Globals& globals, const DesktopChoice& choice) {
    const std::vector<native::Monitor> monitors = MonitorsOf(globals);
    const native::Monitor* chosen = native::ChooseMonitor(monitors, choice.monitor);
    const std::size_t index = chosen == nullptr ? 0 : static_cast<std::size_t>(chosen - monitors.data());
    return std::max(globals.outputs[index]->scale, 1);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The connection and its globals, given back after everything that uses them.
class Connection {
  public:
    Connection(wl_display* display, std::unique_ptr<Globals> globals)
        : display_(display), globals_(std::move(globals)) {}
    ~Connection() {
        globals_->Release();
        wl_display_disconnect(display_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    wl_display* Display() const { return display_; }
    Globals& Bound() const { return *globals_; }

  private:
    wl_display* display_;
    std::unique_ptr<Globals> globals_;  // the registry's listener holds its address
};

std::atomic<int> openDesktops{0};

class WaylandDesktop final : public Desktop {
  public:
    WaylandDesktop(wl_display* display, std::unique_ptr<Globals> globals, const DesktopChoice& choice)
        : connection_(display, std::move(globals)),
          display_(display),
          globals_(connection_.Bound()),
          wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
          changesFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
          output_(globals_, choice.monitor),
          toplevels_(
              globals_, [this] { Wake(); }, choice.onlyTasksOnTheBarsOutput),
          windows_(globals_, [this] { return pointer_.LastPressSerial(); }),
          pointer_(
              globals_, [this](const wl_surface* surface) { return windows_.RectOf(surface); },
              [this] { return windows_.PointerTakingRects(); }),
          hotKeys_(globals_),
          keyboard_(globals_, hotKeys_) {
        win::WatchScreen(changesFd_);
        output_.Update();
        monitorName_ = output_.MonitorName();
        toplevels_.FollowOutput(output_.Chosen());
        globals_.onOutputsChanged = [this] { outputsChanged_ = true; };
        ++openDesktops;
    }

    ~WaylandDesktop() override {
        --openDesktops;
        toplevels_.Stop();
        windows_.Close();
        win::UnwatchScreen(changesFd_);
        close(changesFd_);
        close(wakeFd_);
    }

    // No client may grab keys: the compositor's configuration binds them to `dravlen --cycle-forward`.
    void GrabHotKeys(ULONG shiftFlags, UCHAR forwardScan, UCHAR reverseScan) override {
        hotKeys_.Configure(shiftFlags, forwardScan, reverseScan);
    }

    void PressHotKey(bool forward) override {
        {
            const std::lock_guard lock(pressesMutex_);
            presses_.push_back(forward);
        }
        Wake();
    }
    void WhenReady(std::function<void()> ready) override { whenReady_ = std::move(ready); }
    void WhenScreenMoves(std::function<void()> moved) override { screenMoved_ = std::move(moved); }
    std::string MonitorName() const override {
        const std::lock_guard lock(monitorNameMutex_);
        return monitorName_;
    }

    End Run() override {
        if (!toplevels_.Start()) return End::Stopped;
        if (wl_display_roundtrip(display_) < 0) return End::DisplayLost;
        ready_ = true;
        if (whenReady_) whenReady_();
        const End end = Loop();
        toplevels_.Stop();
        // Events read and not yet dispatched would take the objects they announce (a new toplevel's
        // handle) with them unfreed when the connection closes: dispatch them, the handles destroyed.
        if (end != End::DisplayLost) wl_display_roundtrip(display_);
        return end;
    }

    void Stop() override {
        stopping_ = true;
        Wake();
    }

    bool Ready() const override { return ready_.load(); }
    HWND ProxyOf(unsigned long id) const override { return toplevels_.ProxyOf(id); }

  private:
    void PerformPresses() {
        std::vector<bool> presses;
        {
            const std::lock_guard lock(pressesMutex_);
            presses.swap(presses_);
        }
        for (const bool forward : presses) hotKeys_.Press(forward);
    }

    // The bar's output as the outputs are now: on another output our surfaces are made anew there and the
    // toplevels listed for it; the host hears that the screen moved.
    void FollowOutputs() {
        outputsChanged_ = false;
        if (!output_.Update()) return;
        {
            const std::lock_guard lock(monitorNameMutex_);
            monitorName_ = output_.MonitorName();
        }
        if (output_.OutputChanged()) {
            windows_.Close();
            toplevels_.FollowOutput(output_.Chosen());
        }
        if (ready_ && screenMoved_) screenMoved_();
    }

    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    }

    // Some windows' surfaces were left for later: they are made once the compositor has answered all that
    // was sent (a sync's done), and the windows compared again then; the answers are read meanwhile.
    void AwaitAnswers() {
        awaitingAnswers_ = true;
        compareDue_ = true;
        static constexpr wl_callback_listener kAnswered = {
            [](void* data, wl_callback* callback, uint32_t) {
                wl_callback_destroy(callback);
                static_cast<WaylandDesktop*>(data)->awaitingAnswers_ = false;
            },
        };
        wl_callback_add_listener(wl_display_sync(display_), &kAnswered, this);
    }

    // Sends all that is queued (called while prepared to read). While the socket is full, waits until it
    // takes more, reading and dispatching what the compositor sends meanwhile: it drops a client whose
    // events it cannot send, so its buffer towards us must not fill either.
    bool FlushAll() {
        while (wl_display_flush(display_) < 0) {
            if (errno != EAGAIN) return false;
            pollfd source{wl_display_get_fd(display_), POLLIN | POLLOUT, 0};
            poll(&source, 1, -1);
            if (source.revents & (POLLHUP | POLLERR)) return false;
            if ((source.revents & POLLIN) == 0) continue;
            if (wl_display_read_events(display_) < 0) return false;
            while (wl_display_prepare_read(display_) != 0)
                if (wl_display_dispatch_pending(display_) < 0) return false;
        }
        return true;
    }

    End Loop() {
        bool windowsChanged = true;  // windows made before Run are shown at once
        for (;;) {
            while (wl_display_prepare_read(display_) != 0)
                if (wl_display_dispatch_pending(display_) < 0) return End::DisplayLost;
            // The bar's output first: what follows makes surfaces on it.
            const bool outputsChanged = outputsChanged_;
            if (outputsChanged) FollowOutputs();
            toplevels_.Perform();
            PerformPresses();
            compareDue_ = compareDue_ || windowsChanged || outputsChanged;
            if (compareDue_ && !awaitingAnswers_) {
                compareDue_ = false;
                windows_.Compare(win::ScreenChangesSeen(changesFd_).windows);
                if (windows_.Unfinished()) AwaitAnswers();
            }
            windows_.Flush();
            hotKeys_.Flush();
            if (!FlushAll()) {
                wl_display_cancel_read(display_);
                return End::DisplayLost;
            }
            std::array<pollfd, 3> sources{
                {{wl_display_get_fd(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}, {changesFd_, POLLIN, 0}}};
            poll(sources.data(), sources.size(), -1);
            windowsChanged = (sources[2].revents & POLLIN) != 0;
            if (sources[0].revents & POLLIN) {
                if (wl_display_read_events(display_) < 0) return End::DisplayLost;
            } else {
                wl_display_cancel_read(display_);
            }
            if (sources[0].revents & (POLLHUP | POLLERR)) return End::DisplayLost;
            if (sources[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t got = read(wakeFd_, &count, sizeof count);
            }
            if (stopping_) return End::Stopped;
            if (wl_display_dispatch_pending(display_) < 0) return End::DisplayLost;
            pointer_.FeedDeparture();
        }
    }

    Connection connection_;
    wl_display* display_;
    Globals& globals_;
    int wakeFd_;
    int changesFd_;
    OutputChoice output_;
    ForeignToplevels toplevels_;
    LayerWindows windows_;
    PointerInput pointer_;
    HotKeyHold hotKeys_;
    KeyboardInput keyboard_;
    std::mutex pressesMutex_;  // guards presses_
    std::vector<bool> presses_;
    bool outputsChanged_ = false;
    bool compareDue_ = false;              // our windows are to be compared (once no answers are awaited)
    bool awaitingAnswers_ = false;         // a sync is out: surfaces wait for the compositor's answers
    mutable std::mutex monitorNameMutex_;  // guards monitorName_ (read by the host's threads)
    std::string monitorName_;
    std::function<void()> screenMoved_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> ready_{false};
    std::function<void()> whenReady_;
};

}  // namespace

bool AnyOpen() {
    return openDesktops.load() > 0;
}

// The compositor's globals bound in a new connection; null, with the reason, when it cannot be reached.
std::unique_ptr<Globals> Connect(wl_display*& display, std::string& whyNot) {
    display = wl_display_connect(nullptr);
    if (display == nullptr) {
        whyNot = "cannot connect to the Wayland compositor (is WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    auto globals = std::make_unique<Globals>();
    if (!globals->Bind(display)) {
        whyNot = "the Wayland compositor closed the connection";
        globals->Release();
        wl_display_disconnect(display);
        return nullptr;
    }
    return globals;
}

std::vector<native::Monitor> ListOutputs(std::string& whyNot) {
    wl_display* display = nullptr;
    const std::unique_ptr<Globals> globals = Connect(display, whyNot);
    if (!globals) return {};
    std::vector<native::Monitor> monitors = MonitorsOf(*globals);
    globals->Release();
    wl_display_disconnect(display);
    return monitors;
}

std::unique_ptr<Desktop> OpenDesktop(std::string& whyNot, const DesktopChoice& choice) {
    wl_display* display = nullptr;
    std::unique_ptr<Globals> globals = Connect(display, whyNot);
    if (!globals) return nullptr;
    const std::vector<std::string> missing = globals->Missing();
    if (!missing.empty()) {
        whyNot = "this Wayland compositor does not offer " + Joined(missing) +
                 ", which the bar needs (wlroots compositors such as sway, labwc, river and wayfire do)";
        globals->Release();
        wl_display_disconnect(display);
        return nullptr;
    }
    // Buffers at the output's scale, chosen before our windows draw.
    const int scale = StartingScale(*globals, choice);
    SetDeviceScale(scale, kBaseDotsPerInch * scale);
    return std::make_unique<WaylandDesktop>(display, std::move(globals), choice);
}

}  // namespace platform::wayland
