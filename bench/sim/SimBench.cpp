// Composing the screen: 30 painted top-level windows, overlapping, on a 1024 x 768 screen.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <string>

#include "platform/gpi.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace {

constexpr int kWindows = 30;

MRESULT FillProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL rect;
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rect);
    // The window id is the creation index, so the remainder keeps the colour within 0 to 15 and
    // windows created one after another differ: window 17 is filled with colour 1.
    WinFillRect(hps, &rect, static_cast<LONG>(WinQueryWindowUShort(hwnd, QWS_ID) % 16));
    WinEndPaint(hps);
    return nullptr;
}

// The thread's queue and 30 windows of 160 to 440 by 120 to 330 pixels spread over the screen, painted.
class Desktop {
  public:
    Desktop() {
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        WinRegisterClass(hab_, "BenchFilled", FillProc, 0, 0);
        for (int i = 0; i < kWindows; ++i) {
            // Fixed multipliers and remainders scatter the windows identically on every run.
            // Window 8 gets x = 776 % 700 = 76, y = 424, width 160 + 16 = 176 and height 120 + 22
            // = 142.
            WinCreateWindow(HWND_DESKTOP, "BenchFilled", "", WS_VISIBLE, (i * 97) % 700, (i * 53) % 500,
                            160 + (i * 37) % 280, 120 + (i * 29) % 210, NULLHANDLE, HWND_TOP, i, nullptr,
                            nullptr);
        }
        // Handles the pending paint messages here, so painting the windows stays out of the timed
        // loops.
        platform::sim::RunUntilIdle();
    }
    ~Desktop() {
        WinDestroyMsgQueue(hmq_);
        WinTerminate(hab_);
    }

  private:
    HAB hab_;
    HMQ hmq_;
};

void BM_ComposeScreen(benchmark::State& state) {
    Desktop desktop;
    for (auto _ : state) {
        cairo_surface_t* screen = platform::sim::ComposeScreen();
        benchmark::DoNotOptimize(screen);
        // The caller owns the composed surface; without this each iteration would leak one. Its
        // release is part of the measured time.
        cairo_surface_destroy(screen);
    }
}
BENCHMARK(BM_ComposeScreen)->Unit(benchmark::kMillisecond);

void BM_WriteScreenPng(benchmark::State& state) {
    Desktop desktop;
    const std::string path = (std::filesystem::temp_directory_path() / "bench_sim_screen.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(platform::sim::WriteScreenPng(path.c_str()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteScreenPng)->Unit(benchmark::kMillisecond);

}  // namespace
