// The bottom rows of the output as the compositor presents them, seen through screen copies of that band
// (without the pointer) by a connection of the benchmark's own. Two copies with damage always wait, so that
// every output commit that changed anything is copied, each frame with the time of its commit.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShmPicture.h"
#include "WaylandConnection.h"

struct zwlr_screencopy_manager_v1;
struct zwlr_screencopy_frame_v1;

class BandCapture {
  public:
    using Clock = std::chrono::steady_clock;
    using Pixels = std::vector<std::uint32_t>;

    BandCapture(const std::string& socket, int rows);
    ~BandCapture();
    BandCapture(const BandCapture&) = delete;
    BandCapture& operator=(const BandCapture&) = delete;

    // Empty when the capture works, else why it does not.
    const std::string& Why() const { return why_; }
    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }

    // The band as the output shows it now: a copy of the next commit, which the copy asks for.
    std::optional<Pixels> Snapshot(int timeoutMs);
    // Forgets the frames copied so far.
    void Drop();
    // Waits for a copied frame whose pixels satisfy `done`: the time the compositor committed it, or
    // nothing after `timeoutMs`.
    std::optional<Clock::time_point> WaitUntil(const std::function<bool(const Pixels&)>& done, int timeoutMs);
    // The last frame's pixels that a wait looked at (empty before the first).
    const Pixels& LastSeen() const { return lastSeen_; }
    // Waits until no frame was copied for `quietMs` (at most `timeoutMs`); false if frames went on.
    bool WaitForQuiet(int quietMs, int timeoutMs);

  private:
    struct Frame {
        Clock::time_point committed;
        Pixels pixels;
    };
    struct Request;

    void Arm(Request& request, bool withDamage);
    static void OnMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                       std::int32_t);
    static void OnBuffer(void* data, zwlr_screencopy_frame_v1*, std::uint32_t format, std::uint32_t width,
                         std::uint32_t height, std::uint32_t stride);
    static void OnBufferDone(void* data, zwlr_screencopy_frame_v1* frame);
    static void OnReady(void* data, zwlr_screencopy_frame_v1*, std::uint32_t secondsHigh,
                        std::uint32_t secondsLow, std::uint32_t nanoseconds);
    static void OnFailed(void* data, zwlr_screencopy_frame_v1*);
    std::optional<Frame> NextFrame(Clock::time_point deadline);

    WaylandConnection connection_;
    std::string why_;
    wl_shm* shm_ = nullptr;
    wl_output* output_ = nullptr;
    zwlr_screencopy_manager_v1* manager_ = nullptr;
    int outputWidth_ = 0, outputHeight_ = 0;
    int rows_;
    std::vector<std::unique_ptr<Request>> watching_;
    std::deque<Frame> frames_;
    Pixels lastSeen_;
};
