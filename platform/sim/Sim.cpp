// Test drivers: the virtual clock, running until idle, input injection.
#include "platform/sim.h"

#include <chrono>
#include <thread>

#include "platform/clock.h"
#include "platform/win.h"
#include "win/Idle.h"

namespace platform::sim {

void UseVirtualClock(bool on, ULONG start) {
    Clock::UseVirtual(on, start);
}

void AdvanceClock(ULONG ms) {
    Clock::Advance(ms);
}

ULONG Now() {
    return static_cast<ULONG>(Clock::Now());
}

bool RunUntilIdle(ULONG realTimeoutMs) {
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::milliseconds(realTimeoutMs);
    // Idle must be seen twice in a row with no message moving in between.
    int calmChecks = 0;
    while (Steady::now() < deadline) {
        const auto before = win::Activity();
        win::DispatchPending();
        if (win::AllQueuesIdle() && win::Activity() == before) {
            if (++calmChecks == 2) return true;
        } else {
            calmChecks = 0;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

bool SentMessageWaiting(HMQ hmq) {
    return win::SentMessageWaiting(hmq);
}

void MovePointer(LONG x, LONG y) {
    InputStream::MovePointer(x, y);
}
void PressButton(ULONG button) {
    InputStream::Button(button, true);
}
void ReleaseButton(ULONG button) {
    InputStream::Button(button, false);
}

void Click(ULONG button) {
    PressButton(button);
    ReleaseButton(button);
}

void PressKey(UCHAR scanCode, USHORT virtualKey, USHORT character) {
    InputStream::Key(KeyEvent{scanCode, virtualKey, character, false});
}

void ReleaseKey(UCHAR scanCode, USHORT virtualKey, USHORT character) {
    InputStream::Key(KeyEvent{scanCode, virtualKey, character, true});
}

bool ClaimDispatched(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return win::ClaimDispatched(hwnd, msg, mp1, mp2);
}

ULONG AlarmCount(ULONG kind) {
    return win::AlarmCount(kind);
}

}  // namespace platform::sim
