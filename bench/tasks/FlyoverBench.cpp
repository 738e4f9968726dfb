// Flyover windows as the bar makes them when it shows: one per task, each created hidden and sized to its
// title in the text font, then all deleted again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/win.h"
#include "tasks/FlyoverWindow.h"

namespace {

void BM_FlyoversCreateAndDelete(benchmark::State& state) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    TextSettingsLoad();
    std::vector<std::string> titles;
    for (int i = 0; i < state.range(0); ++i)
        titles.push_back(std::string("Program ").append(std::to_string(i)).append(" - document.txt"));
    std::vector<FlyoverWindow*> flyovers(titles.size());
    for (auto _ : state) {
        for (size_t i = 0; i < titles.size(); ++i)
            flyovers[i] = new FlyoverWindow(HWND_DESKTOP, titles[i].c_str(), ULONG(i) | 0x8000);
        for (FlyoverWindow* flyover : flyovers) delete flyover;
    }
    TextSettingsSave();
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}
BENCHMARK(BM_FlyoversCreateAndDelete)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
