#include "BandCapture.h"

#include <utility>

#include "wlr-screencopy-unstable-v1-client.h"

namespace {

constexpr std::uint32_t kScreencopyVersion = 3;
constexpr int kWatchingRequests = 2;
constexpr long long kNanosecondsPerSecond = 1000000000LL;

// A time of CLOCK_MONOTONIC, the compositor's clock and steady_clock's, from the protocol's three parts.
BandCapture::Clock::time_point MonotonicTime(std::uint32_t secondsHigh, std::uint32_t secondsLow,
                                             std::uint32_t nanoseconds) {
    const long long seconds = (static_cast<long long>(secondsHigh) << 32) | secondsLow;
    return BandCapture::Clock::time_point(
        std::chrono::nanoseconds(seconds * kNanosecondsPerSecond + nanoseconds));
}

void OnGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                const char*, const char*, std::int32_t) {}
void OnFlags(void*, zwlr_screencopy_frame_v1*, std::uint32_t) {}
void OnDamage(void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnDmabuf(void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {}

}  // namespace

// One copy request of the band: the frame object while it waits, and the buffer it copies into.
struct BandCapture::Request {
    BandCapture* owner = nullptr;
    zwlr_screencopy_frame_v1* frame = nullptr;
    std::unique_ptr<ShmPicture> picture;
    std::uint32_t format = 0;
    int width = 0, height = 0, stride = 0;
    bool withDamage = true;
    bool done = false;
};

BandCapture::BandCapture(const std::string& socket, int rows) : connection_(socket), rows_(rows) {
    if (!connection_.Connected()) {
        why_ = "cannot connect to the compositor";
        return;
    }
    shm_ = connection_.Bind<wl_shm>(wl_shm_interface, 1);
    output_ = connection_.Bind<wl_output>(wl_output_interface, 1);
    manager_ = connection_.Bind<zwlr_screencopy_manager_v1>(zwlr_screencopy_manager_v1_interface,
                                                            kScreencopyVersion);
    if (shm_ == nullptr || output_ == nullptr || manager_ == nullptr ||
        wl_proxy_get_version(reinterpret_cast<wl_proxy*>(manager_)) < kScreencopyVersion) {
        why_ = "the compositor offers no screencopy (version 3) of an output";
        return;
    }
    // The events of later versions never come to a version 1 output.
    static constexpr wl_output_listener kOutput = {OnGeometry, OnMode, nullptr, nullptr, nullptr, nullptr};
    wl_output_add_listener(output_, &kOutput, this);
    wl_display_roundtrip(connection_.Display());
    if (outputHeight_ < rows_) {
        why_ = "the output is smaller than the band";
        return;
    }
    for (int i = 0; i < kWatchingRequests; ++i)
        Arm(*watching_.emplace_back(std::make_unique<Request>()), true);
    wl_display_flush(connection_.Display());
}

BandCapture::~BandCapture() {
    for (const auto& request : watching_)
        if (request->frame != nullptr) zwlr_screencopy_frame_v1_destroy(request->frame);
    watching_.clear();
}

void BandCapture::OnMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                         std::int32_t) {
    auto& self = *static_cast<BandCapture*>(data);
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
    self.outputWidth_ = width;
    self.outputHeight_ = height;
}

void BandCapture::Arm(Request& request, bool withDamage) {
    static constexpr zwlr_screencopy_frame_v1_listener kFrame = {OnBuffer, OnFlags,  OnReady,     OnFailed,
                                                                 OnDamage, OnDmabuf, OnBufferDone};
    request.owner = this;
    request.withDamage = withDamage;
    request.done = false;
    request.frame = zwlr_screencopy_manager_v1_capture_output_region(
        manager_, 0, output_, 0, outputHeight_ - rows_, outputWidth_, rows_);
    zwlr_screencopy_frame_v1_add_listener(request.frame, &kFrame, &request);
}

void BandCapture::OnBuffer(void* data, zwlr_screencopy_frame_v1*, std::uint32_t format, std::uint32_t width,
                           std::uint32_t height, std::uint32_t stride) {
    auto& request = *static_cast<Request*>(data);
    request.format = format;
    request.width = static_cast<int>(width);
    request.height = static_cast<int>(height);
    request.stride = static_cast<int>(stride);
}

void BandCapture::OnBufferDone(void* data, zwlr_screencopy_frame_v1* frame) {
    auto& request = *static_cast<Request*>(data);
    if (!request.picture || request.picture->Width() != request.width ||
        request.picture->Height() != request.height)
        request.picture = std::make_unique<ShmPicture>(request.owner->shm_, request.width, request.height,
                                                       request.format, request.stride);
    if (request.withDamage)
        zwlr_screencopy_frame_v1_copy_with_damage(frame, request.picture->Buffer());
    else
        zwlr_screencopy_frame_v1_copy(frame, request.picture->Buffer());
}

void BandCapture::OnReady(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t secondsHigh,
                          std::uint32_t secondsLow, std::uint32_t nanoseconds) {
    auto& request = *static_cast<Request*>(data);
    BandCapture& self = *request.owner;
    Frame copied{MonotonicTime(secondsHigh, secondsLow, nanoseconds), {}};
    for (int y = 0; y < request.height; ++y) {
        const auto row = std::as_const(*request.picture).Row(y);
        copied.pixels.insert(copied.pixels.end(), row.begin(), row.end());
    }
    zwlr_screencopy_frame_v1_destroy(frame);
    request.frame = nullptr;
    request.done = true;
    if (request.withDamage) {
        self.frames_.push_back(std::move(copied));
        self.Arm(request, true);
    } else {
        self.frames_.push_front(std::move(copied));
    }
}

void BandCapture::OnFailed(void* data, zwlr_screencopy_frame_v1* frame) {
    auto& request = *static_cast<Request*>(data);
    zwlr_screencopy_frame_v1_destroy(frame);
    request.frame = nullptr;
    request.done = true;
    request.owner->why_ = "the compositor failed a screen copy";
}

std::optional<BandCapture::Pixels> BandCapture::Snapshot(int timeoutMs) {
    Request request;
    Arm(request, false);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!request.done && Clock::now() < deadline)
        connection_.DispatchFor(static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count() + 1));
    if (request.frame != nullptr) zwlr_screencopy_frame_v1_destroy(request.frame);
    if (!request.done || !why_.empty()) return std::nullopt;
    Pixels pixels = std::move(frames_.front().pixels);
    frames_.pop_front();
    return pixels;
}

void BandCapture::Drop() {
    while (connection_.DispatchFor(0)) {
    }
    frames_.clear();
}

std::optional<BandCapture::Frame> BandCapture::NextFrame(Clock::time_point deadline) {
    while (frames_.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0) return std::nullopt;
        connection_.DispatchFor(static_cast<int>(left) + 1);
    }
    Frame frame = std::move(frames_.front());
    frames_.pop_front();
    return frame;
}

std::optional<BandCapture::Clock::time_point> BandCapture::WaitUntil(
    const std::function<bool(const Pixels&)>& done, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::optional<Frame> frame = NextFrame(deadline)) {
        const bool met = done(frame->pixels);
        lastSeen_ = std::move(frame->pixels);
        if (met) return frame->committed;
    }
    return std::nullopt;
}

bool BandCapture::WaitForQuiet(int quietMs, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const Clock::time_point quietEnd = Clock::now() + std::chrono::milliseconds(quietMs);
        if (quietEnd > deadline) return false;
        if (!NextFrame(quietEnd)) return true;
    }
}
