// A program that joins the display (JoinDisplay in platform/native.h): a NativeDesktop of its own, run on a
// thread until the process exits.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/native.h"

namespace platform::native {
namespace {

// How often the joining thread looks whether the clients are listed; joining takes a few round trips.
constexpr std::chrono::milliseconds kReadyPoll{5};

class JoinedDisplay {
  public:
    ~JoinedDisplay() {
        if (!runner_.joinable()) return;
        desktop_->Stop();
        runner_.join();
    }

    bool Join(const char* displayName) {
        desktop_ = NativeDesktop::Open(displayName);
        if (desktop_ == nullptr) return false;
        runner_ = std::thread([this] {
            desktop_->Run();
            ended_ = true;
        });
        while (!desktop_->Ready() && !ended_) std::this_thread::sleep_for(kReadyPoll);
        return desktop_->Ready();
    }

  private:
    std::unique_ptr<NativeDesktop> desktop_;
    std::thread runner_;
    std::atomic<bool> ended_{false};
};

std::unique_ptr<JoinedDisplay> joined;

void LeaveDisplay() {
    joined.reset();
}

}  // namespace

// The display is left at exit, before the window system's own state goes: LeaveDisplay is registered after
// the desktop's threads made that state, so it runs first.
bool JoinDisplay(const char* displayName) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (NativeDesktop::AnyOpen()) return true;
    auto joining = std::make_unique<JoinedDisplay>();
    if (!joining->Join(displayName)) return false;
    joined = std::move(joining);
    std::atexit(LeaveDisplay);
    return true;
}

}  // namespace platform::native

// The entry by which the window system joins the display named by DRAVLEN_DISPLAY.
extern "C" [[gnu::visibility("default")]] bool PlatformJoinDisplay(const char* displayName) {
    return platform::native::JoinDisplay(displayName);
}
