// The bar thread's bar in these tests: a window object of its own class on the bar thread that counts its
// deletions (the real bar's destructor removes the hooks and writes the settings) and, on request, fails
// inside its window procedure in each of the ways the bar thread must survive, or hangs.
#pragma once

#include <atomic>

#include "foundation/WindowObject.h"
#include "platform/dos_thread.h"
#include "platform/win_messages.h"

// Sent or posted to the stand-in bar: mp1 is the StandInFault.
inline constexpr ULONG WM_STANDIN_FAULT = WM_USER + 200;

enum class StandInFault : ULONG {
    AccessViolation,
    StackOverflow,
    OutOfMemory,
    FreeNull,
    BlockDamaged,
    Hang,               // waits on a semaphore that is never posted
    OutOfMemoryAtQuit,  // waits for WM_QUIT, then runs out of memory
    Spin,               // busy outside the platform while StandInBarCounters::spin is set
};

struct StandInBarCounters {
    std::atomic<int> built{0};
    std::atomic<int> deleted{0};
    std::atomic<HWND> window{0};
    std::atomic<TID> thread{0};              // the bar thread that built the last one
    std::atomic<bool> inMessageLoop{false};  // set by the first message the bar window handles
    std::atomic<bool> spin{false};           // StandInFault::Spin lasts while this is set
    std::atomic<bool> spinning{false};       // set when StandInFault::Spin has begun
    // What a failure leaves behind on purpose (a killed bar is never deleted, a damaged block never freed):
    // kept here, so that it is still reachable and not taken for a leak.
    std::atomic<WindowObject*> lastBuilt{nullptr};
    std::atomic<void*> damagedBlock{nullptr};
};

StandInBarCounters& StandInBars();
void ResetStandInBars();

// The access violation writes to address 0x10.
