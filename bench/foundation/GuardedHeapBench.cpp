// The guarded heap's costs: one allocation and release against the C library's alone, and an array grown one
// element at a time (the program's habit), which should not copy on every step.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "foundation/GuardedHeap.h"

namespace {

void BM_MallocFree(benchmark::State& state) {
    for (auto _ : state) {
        void* p = std::malloc(static_cast<std::size_t>(state.range(0)));
        benchmark::DoNotOptimize(p);
        std::free(p);
    }
}
BENCHMARK(BM_MallocFree)->Arg(16)->Arg(100)->Arg(4096);

void BM_MemAllocMemFree(benchmark::State& state) {
    for (auto _ : state) {
        void* p = MemAlloc(static_cast<ULONG>(state.range(0)));
        benchmark::DoNotOptimize(p);
        MemFree(p);
    }
}
BENCHMARK(BM_MemAllocMemFree)->Arg(16)->Arg(100)->Arg(4096);

// Grows an array of 100-byte records (the size of a switch-list entry) to state.range(0) elements.
void BM_GrowByOneElement(benchmark::State& state) {
    constexpr ULONG kElement = 100;
    for (auto _ : state) {
        void* array = nullptr;
        for (ULONG count = 1; count <= state.range(0); ++count) array = MemRealloc(array, count * kElement);
        benchmark::DoNotOptimize(array);
        MemFree(array);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GrowByOneElement)->Arg(100)->Arg(1000);

}  // namespace
