// The floor client (bench_floor, built beside the benchmark) as a bar to measure.
#include "BarProcess.h"

namespace {

constexpr const char* kReadyLine = "bench_floor: ready";
constexpr int kStartTimeoutMs = 10000;

class FloorBar final : public BarProcess {
  public:
    const char* Name() const override { return "floor"; }

    bool Start(const std::string& displayName, const std::filesystem::path&, std::string& why) override {
        process_ = std::make_unique<ChildProcess>(FLOOR_PROGRAM, std::vector<std::string>{},
                                                  std::vector<std::string>{"DISPLAY=" + displayName});
        const bool started = process_->ReadLine(kStartTimeoutMs).find(kReadyLine) != std::string::npos;
        if (!started) why = "bench_floor did not start";
        return started;
    }

    Window ShownBar(Display* display) const override { return ShownOverrideRedirectBar(display); }
};

}  // namespace

std::unique_ptr<BarProcess> MakeFloorBar() {
    return std::make_unique<FloorBar>();
}
