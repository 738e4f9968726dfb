#include "StopOnSignals.h"

#include <pthread.h>
#include <signal.h>

namespace host {
namespace {

// Sent to the waiting thread by the destructor to end its wait; blocked like the others.
constexpr int kEndWait = SIGUSR2;

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, kEndWait}) sigaddset(&set, signal);
    return set;
}

}  // namespace

void BlockStopSignals() {
    const sigset_t set = StopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopOnSignals::StopOnSignals(std::function<void()> stop, std::function<void()> stopAtOnce) {
    const sigset_t set = StopSignals();
    waiter_ = std::thread([set, stop = std::move(stop), stopAtOnce = std::move(stopAtOnce)] {
        int signal = 0;
        sigwait(&set, &signal);
        if (signal == kEndWait) return;
        stop();
        sigwait(&set, &signal);
        if (signal != kEndWait) stopAtOnce();
    });
}

StopOnSignals::~StopOnSignals() {
    pthread_kill(waiter_.native_handle(), kEndWait);
    waiter_.join();
}

}  // namespace host
