// The Dravlen object loaded from DRAVLEN as the desktop loads it, with the real bar: opening the object
// until the bar thread waits in its message loop (aim under 20 ms), and closing the view through WM_CLOSE
// until its frame is destroyed (aim under 20 ms, far below the 10 000 ms the close-down waits at most).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ModuleHost.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"

namespace {

std::string ProfilePath() {
    std::string name = "bench_wps_";
    name += std::to_string(::getpid());
    return (std::filesystem::temp_directory_path() / name).string() + ".db";
}

void BM_OpenUntilBarLoop(benchmark::State& state) {
    platform::sim::EchoMessageBoxes(false);
    ModuleHost host(ProfilePath());
    for (auto _ : state) {
        const HWND frame = host.OpenAndWaitForBar();
        state.PauseTiming();
        if (!frame) state.SkipWithError("the object did not open");
        WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenUntilBarLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CloseUntilFrameDestroyed(benchmark::State& state) {
    platform::sim::EchoMessageBoxes(false);
    ModuleHost host(ProfilePath());
    for (auto _ : state) {
        state.PauseTiming();
        const HWND frame = host.OpenAndWaitForBar();
        if (!frame) state.SkipWithError("the object did not open");
        state.ResumeTiming();
        WinSendMsg(frame, WM_CLOSE, nullptr, nullptr);
        benchmark::DoNotOptimize(WinIsWindow(host.hab, frame));
    }
}
BENCHMARK(BM_CloseUntilFrameDestroyed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
