// A program that joins the display (JoinDisplay in platform/native.h): a NativeDesktop of its own, run on a
// thread until the process ends, when it is stopped before the rest of the platform goes.
#include <atomic>
#include <chrono>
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

}  // namespace

bool JoinDisplay(const char* displayName) {
    static std::mutex mutex;
    static JoinedDisplay joined;
    std::lock_guard lock(mutex);
    if (NativeDesktop::AnyOpen()) return true;
    return joined.Join(displayName);
}

}  // namespace platform::native

// The entry by which the window system joins the display named by DRAVLEN_DISPLAY.
extern "C" [[gnu::visibility("default")]] bool PlatformJoinDisplay(const char* displayName) {
    return platform::native::JoinDisplay(displayName);
}
