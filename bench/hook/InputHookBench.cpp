// The input hook's cost per message on the paths every process takes: a pointer move away from the edge, a
// move at the edge while a show request waits for its acknowledge, and a key that is not a hot key.
#include <benchmark/benchmark.h>

#include "HookShared.h"
#include "InputHook.h"
#include "platform/win.h"

namespace {

// The state after installation at the bottom edge of a 1024 x 768 screen, hot keys enabled, bar hidden.
HookShared& InstalledState() {
    HookShared& shared = SharedHookState();
    shared.location = 2;
    shared.xMax = 1023;
    shared.yMax = 767;
    shared.fInputHook = TRUE;
    shared.fBarShown = FALSE;
    shared.fWaitAck = FALSE;
    shared.fHotKeys = TRUE;
    shared.fCycling = FALSE;
    shared.delay = 0;
    return shared;
}

void RunHook(benchmark::State& state, HookShared& shared, const QMSG& qmsg) {
    for (auto _ : state) benchmark::DoNotOptimize(InputHook(shared, NULLHANDLE, qmsg, PM_REMOVE));
}

void BM_MouseMoveAwayFromEdge(benchmark::State& state) {
    RunHook(state, InstalledState(), QMSG{NULLHANDLE, WM_MOUSEMOVE, MPVOID, MPVOID, 0, {500, 300}, 0});
}

void BM_MouseMoveAtEdgeAwaitingAcknowledge(benchmark::State& state) {
    HookShared& shared = InstalledState();
    shared.fWaitAck = TRUE;
    RunHook(state, shared, QMSG{NULLHANDLE, WM_MOUSEMOVE, MPVOID, MPVOID, 0, {500, 0}, 0});
    shared.fWaitAck = FALSE;
}

void BM_CharThatIsNotAHotKey(benchmark::State& state) {
    const ULONG mp1 = KC_SCANCODE | KC_CHAR | (1u << 16) | (0x1Eu << 24);  // "a", no shift key
    RunHook(state, InstalledState(),
            QMSG{NULLHANDLE, WM_CHAR, MPFROMLONG(mp1), MPFROMLONG('a'), 0, {0, 0}, 0});
}

}  // namespace

BENCHMARK(BM_MouseMoveAwayFromEdge);
BENCHMARK(BM_MouseMoveAtEdgeAwaitingAcknowledge);
BENCHMARK(BM_CharThatIsNotAHotKey);
