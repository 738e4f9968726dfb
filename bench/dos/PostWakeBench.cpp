// DosPostEventSem to waiter wake-up across threads: the measuring thread posts "ping" and waits for "pong";
// the other thread waits for "ping", resets it and posts "pong". One iteration is two wake-ups.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "platform/dos.h"

namespace {

struct PingPong {
    HEV ping = NULLHANDLE;
    HEV pong = NULLHANDLE;
    std::atomic<bool> stop{false};
};

void Answer(THREADARG arg) {
    auto* game = reinterpret_cast<PingPong*>(arg);
    ULONG count = 0;
    for (;;) {
        DosWaitEventSem(game->ping, SEM_INDEFINITE_WAIT);
        DosResetEventSem(game->ping, &count);
        if (game->stop) return;
        DosPostEventSem(game->pong);
    }
}

void Play(benchmark::State& state, PingPong& game) {
    ULONG count = 0;
    for (auto _ : state) {
        DosPostEventSem(game.ping);
        DosWaitEventSem(game.pong, SEM_INDEFINITE_WAIT);
        DosResetEventSem(game.pong, &count);
    }
    game.stop = true;
    DosPostEventSem(game.ping);
    state.counters["wakeups/s"] = benchmark::Counter(2.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PostToWakeUp_DosThread(benchmark::State& state) {
    PingPong game;
    DosCreateEventSem(nullptr, &game.ping, 0, FALSE);
    DosCreateEventSem(nullptr, &game.pong, 0, FALSE);
    TID tid = 0;
    DosCreateThread(&tid, Answer, reinterpret_cast<THREADARG>(&game), 0, 0);
    Play(state, game);
    DosWaitThread(&tid, DCWW_WAIT);
    DosCloseEventSem(game.ping);
    DosCloseEventSem(game.pong);
}
BENCHMARK(BM_PostToWakeUp_DosThread)->UseRealTime();

void BM_PostToWakeUp_StdThread(benchmark::State& state) {
    PingPong game;
    DosCreateEventSem(nullptr, &game.ping, 0, FALSE);
    DosCreateEventSem(nullptr, &game.pong, 0, FALSE);
    std::thread answerer(Answer, reinterpret_cast<THREADARG>(&game));
    Play(state, game);
    answerer.join();
    DosCloseEventSem(game.ping);
    DosCloseEventSem(game.pong);
}
BENCHMARK(BM_PostToWakeUp_StdThread)->UseRealTime();

}  // namespace
