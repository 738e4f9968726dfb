// The ignore list read from a long "IgnoreList" value: its titles in reverse order, the worst case of an
// array built by one insertion per title.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/prf.h"
#include "platform/win.h"
#include "tasks/IgnoreList.h"
#include "tasks/Ini.h"

namespace {

std::string ReversedTitles(int count) {
    std::string value;
    for (int i = count; i > 0; --i) value += "Ignored program " + std::to_string(i) + '\0';
    return value;
}

void BM_IgnoreListReadReversed(benchmark::State& state) {
    const std::string profile = "/tmp/bench_ignore_" + std::to_string(::getpid()) + ".db";
    PrfSetUserProfilePath(profile.c_str());
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    const std::string value = ReversedTitles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The list writes its titles back sorted: store the reversed value again before each read.
        state.PauseTiming();
        PrfWriteProfileData(HINI_USERPROFILE, kIniApplication, "IgnoreList", const_cast<char*>(value.data()),
                            static_cast<ULONG>(value.size()));
        state.ResumeTiming();
        auto* list = new IgnoreList();
        benchmark::DoNotOptimize(list->TitleCount());
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    PrfSetUserProfilePath(nullptr);
    std::remove(profile.c_str());
}
BENCHMARK(BM_IgnoreListReadReversed)->Arg(1024)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

}  // namespace
