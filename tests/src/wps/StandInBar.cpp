/*
 * Supplies a bar that the tests can watch and make fail on the bar thread. NewBarWindow builds it;
 * its constructor publishes the window and thread in the shared counters and then posts itself a
 * message. Handling that message sets inMessageLoop, which tests wait for before they go on. A
 * fault message then runs the chosen failure inside the window procedure, on the bar's own thread.
 * The counters are atomic because the test's thread and the bar's both use them.
 */
#include "StandInBar.h"

#include "HardwareFaults.h"
#include "foundation/GuardedHeap.h"
#include "foundation/ProgramException.h"
#include "platform/dos_semaphore.h"
#include "wps/BarLink.h"

namespace {

constexpr char kStandInClass[] = "StandInBar";
constexpr ULONG WM_STANDIN_LOOP = WM_USER + 201;

void DamageAndFree() {
    auto* block = static_cast<char*>(MemAlloc(5));
    StandInBars().damagedBlock = block;
    // The block has 5 bytes, with indexes 0 to 4, so this writes just past its end and MemFree
    // finds the damage.
    block[5] = 'x';
    MemFree(block);
}

void Hang() {
    // The handle stays in this function, so no other code can post the semaphore.
    HEV never = NULLHANDLE;
    DosCreateEventSem(nullptr, &never, 0, FALSE);
    DosWaitEventSem(never, SEM_INDEFINITE_WAIT);
}

// Calls nothing of the platform, so that a kill cannot end the thread until the spin is over.
void Spin() {
    // Announced before the loop starts, so a waiting test knows that the thread is busy. The test
    // must set spin before it asks for this fault, or the loop ends at once.
    StandInBars().spinning = true;
    StandInBars().spinning.notify_all();
    while (StandInBars().spin) {
    }
}

// The quit that the agent posts when it closes the view: the failure comes while the agent waits.
void OutOfMemoryAtQuit() {
    QMSG qmsg;
    // The filter admits WM_QUIT alone, so other messages stay in the queue.
    WinGetMsg(WinQueryAnchorBlock(HWND_DESKTOP), &qmsg, NULLHANDLE, WM_QUIT, WM_QUIT);
    RaiseProgramException(EXC_OUT_OF_MEMORY);
}

void Fail(StandInFault fault) {
    switch (fault) {
        case StandInFault::AccessViolation:
            testsupport::WriteToForbiddenAddress();
            break;
        case StandInFault::StackOverflow:
            testsupport::Recurse(0);
            break;
        case StandInFault::OutOfMemory:
            RaiseProgramException(EXC_OUT_OF_MEMORY);
            break;
        case StandInFault::FreeNull:
            MemFree(nullptr);
            break;
        case StandInFault::BlockDamaged:
            DamageAndFree();
            break;
        case StandInFault::Hang:
            Hang();
            break;
        case StandInFault::OutOfMemoryAtQuit:
            OutOfMemoryAtQuit();
            break;
        case StandInFault::Spin:
            Spin();
            break;
    }
}

class StandInBar : public WindowObject {
  public:
    StandInBar() {
        RegisterClass(kStandInClass, 0, 0);
        CreateWindow(HWND_DESKTOP, kStandInClass, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0);
        StandInBars().window = hwnd;
        StandInBars().thread = DosQueryThreadId();
        StandInBars().lastBuilt = this;
        ++StandInBars().built;
        // Posted, not sent, so it is handled only when the thread dispatches messages, after the
        // constructor has published its values.
        Post(WM_STANDIN_LOOP, nullptr, nullptr);
    }
    ~StandInBar() override { ++StandInBars().deleted; }

    MRESULT WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) override {
        if (msg == WM_STANDIN_LOOP) {
            StandInBars().inMessageLoop = true;
            StandInBars().inMessageLoop.notify_all();
        }
        if (msg == WM_STANDIN_FAULT) Fail(StandInFault(LONGFROMMP(mp1)));
        return DefaultProc(msg, mp1, mp2);
    }
};

}  // namespace

StandInBarCounters& StandInBars() {
    static StandInBarCounters counters;
    return counters;
}

// Leaves lastBuilt and damagedBlock alone, since they keep leftovers reachable. Clearing spin also
// releases a thread that is still spinning.
void ResetStandInBars() {
    StandInBars().built = 0;
    StandInBars().deleted = 0;
    StandInBars().window = NULLHANDLE;
    StandInBars().inMessageLoop = false;
    StandInBars().spin = false;
    StandInBars().spinning = false;
}

WindowObject* NewBarWindow(HMODULE, HWND) {
    return new StandInBar;
}
