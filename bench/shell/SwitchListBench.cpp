// The switch list with 1,000 entries, each naming a window: WinQuerySwitchHandle for one window (the index
// lookup every task-list build makes per top-level window) and a whole WinQuerySwitchList snapshot.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/shl.h"
#include "platform/win.h"

namespace {

constexpr int kEntries = 1000;

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// 1,000 top-level windows with an entry each, made once for the whole program.
class Programs {
  public:
    static Programs& Get() {
        static Programs programs;
        return programs;
    }
    const std::vector<HWND>& Frames() const { return frames_; }
    HAB Hab() const { return hab_; }

  private:
    Programs() {
        hab_ = WinInitialize(0);
        WinCreateMsgQueue(hab_, 0);
        WinRegisterClass(hab_, "BenchFrame", FrameProc, 0, 0);
        for (int i = 0; i < kEntries; ++i) {
            const HWND frame = WinCreateWindow(HWND_DESKTOP, "BenchFrame", "", 0, 0, 0, 10, 10, NULLHANDLE,
                                               HWND_TOP, 0, nullptr, nullptr);
            SWCNTRL entry{};
            entry.hwnd = frame;
            entry.uchVisibility = SWL_VISIBLE;
            entry.fbJump = SWL_JUMPABLE;
            entry.bProgType = PROG_PM;
            WinAddSwitchEntry(&entry);
            frames_.push_back(frame);
        }
    }
    HAB hab_ = NULLHANDLE;
    std::vector<HWND> frames_;
};

void BM_WinQuerySwitchHandle_1000Entries(benchmark::State& state) {
    const auto& frames = Programs::Get().Frames();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WinQuerySwitchHandle(frames[i], 0));
        i = (i + 1) % frames.size();
    }
}
BENCHMARK(BM_WinQuerySwitchHandle_1000Entries);

// Taken as its users take it: the count, then a buffer of 4 + 100 * n bytes filled.
void BM_WinQuerySwitchList_Snapshot1000(benchmark::State& state) {
    const HAB hab = Programs::Get().Hab();
    std::vector<BYTE> buffer;
    for (auto _ : state) {
        const ULONG n = WinQuerySwitchList(hab, nullptr, 0);
        buffer.resize(offsetof(SWBLOCK, aswentry) + n * sizeof(SWENTRY));
        benchmark::DoNotOptimize(WinQuerySwitchList(hab, reinterpret_cast<PSWBLOCK>(buffer.data()),
                                                    static_cast<ULONG>(buffer.size())));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_WinQuerySwitchList_Snapshot1000);

}  // namespace
