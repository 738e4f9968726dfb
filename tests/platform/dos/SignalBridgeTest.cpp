// Real memory faults become exceptions of the faulting thread: a null-pointer write and an access to
// reserved memory (XCPT_ACCESS_VIOLATION with the accessed address), a stack overflow on a thread started
// with a 60000-byte request (XCPT_UNABLE_TO_GROW_STACK). Each handler resumes its thread; the process lives.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "platform/dos.h"

namespace {

// What the faulting thread's handler saw; the test thread reads it after the thread has ended.
struct Fault {
    ULONG number = 0;
    std::uintptr_t accessed = 0;
    ULONG accessKind = 99;
    ULONG cParameters = 0;
    int resumedWith = 0;
    std::uintptr_t stackLow = 0;
    THREADARG target = 0;  // the address to write to, for the access tests
};

thread_local Fault* currentFault = nullptr;

ULONG ResumeWithReport(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration,
                       PCONTEXTRECORD, PVOID) {
    if (report->fHandlerFlags & EH_UNWINDING) return XCPT_CONTINUE_SEARCH;
    currentFault->number = report->ExceptionNum;
    currentFault->cParameters = report->cParameters;
    currentFault->accessKind = static_cast<ULONG>(report->ExceptionInfo[0]);
    currentFault->accessed = report->ExceptionInfo[1];
    DosUnwindException(registration, nullptr, report);
    DosResumeAtPoint(ResumeRecordOf(registration), 3);
}

// Faults on purpose: the checks of the sanitizers would catch the null write before the hardware does.
[[gnu::no_sanitize_undefined, gnu::noinline]] void WriteTo(std::uintptr_t address) {
    *reinterpret_cast<volatile int*>(address) = 1;
}

std::uintptr_t LowestStackAddress() {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    void* low = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    return reinterpret_cast<std::uintptr_t>(low);
}

volatile int recursionLimit = 1 << 30;

[[gnu::noinline]] int Recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth > recursionLimit) return 0;
    return Recurse(depth + 1) + frame[0];
}

// Runs `fault` on the calling thread with a resume record registered; no object that owns anything lives
// in the frames the resume jumps over.
void FaultUnderHandler(Fault* fault, void (*action)(Fault*)) {
    currentFault = fault;
    static thread_local RESUMERECORD record;
    record = RESUMERECORD{{nullptr, ResumeWithReport}, {}};
    const int value = sigsetjmp(record.resumePoint, 1);
    if (value == 0) {
        DosSetExceptionHandler(&record.registration);
        action(fault);
        return;
    }
    fault->resumedWith = value;
}

void WriteToTarget(Fault* fault) {
    WriteTo(fault->target);
}

void OverflowStack(Fault* fault) {
    fault->stackLow = LowestStackAddress();
    Recurse(0);
}

void RunOnThread(Fault& fault, void (*action)(Fault*)) {
    static void (*threadAction)(Fault*);
    threadAction = action;
    TID tid = 0;
    ASSERT_EQ(DosCreateThread(
                  &tid, [](THREADARG arg) { FaultUnderHandler(reinterpret_cast<Fault*>(arg), threadAction); },
                  reinterpret_cast<THREADARG>(&fault), 0, 60000),
              NO_ERROR);
    ASSERT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
}

TEST(DosSignalBridge, NullPointerWritesOnASecondThreadReachItsHandler) {
    for (std::uintptr_t address : {std::uintptr_t{0}, std::uintptr_t{0x10}}) {
        Fault fault;
        fault.target = address;
        RunOnThread(fault, WriteToTarget);
        EXPECT_EQ(fault.resumedWith, 3);
        EXPECT_EQ(fault.number, XCPT_ACCESS_VIOLATION);
        EXPECT_EQ(fault.cParameters, 2u);
        EXPECT_EQ(fault.accessKind, XCPT_WRITE_ACCESS);
        EXPECT_EQ(fault.accessed, address);
    }
}

TEST(DosSignalBridge, AccessToReservedMemoryOnTheCallingThread) {
    PVOID reserved = nullptr;
    ASSERT_EQ(DosAllocMem(&reserved, 4096, PAG_READ | PAG_WRITE), NO_ERROR);  // not committed
    Fault fault;
    fault.target = reinterpret_cast<std::uintptr_t>(reserved) + 8;
    FaultUnderHandler(&fault, WriteToTarget);
    EXPECT_EQ(fault.resumedWith, 3);
    EXPECT_EQ(fault.number, XCPT_ACCESS_VIOLATION);
    EXPECT_EQ(fault.accessed, fault.target);
    EXPECT_EQ(DosFreeMem(reserved), NO_ERROR);
}

TEST(DosSignalBridge, StackOverflowOnASecondThreadReachesItsHandler) {
    Fault fault;
    RunOnThread(fault, OverflowStack);
    EXPECT_EQ(fault.resumedWith, 3);
    EXPECT_EQ(fault.number, XCPT_UNABLE_TO_GROW_STACK);
    EXPECT_LT(fault.accessed, fault.stackLow) << "the accessed address lies below the stack";
    EXPECT_GE(fault.accessed, fault.stackLow - 64 * 1024) << "and within its guard";
}

ULONG Decline(PEXCEPTIONREPORTRECORD, PEXCEPTIONREGISTRATIONRECORD, PCONTEXTRECORD, PVOID) {
    return XCPT_CONTINUE_SEARCH;
}

void FaultWithOnlyADecliningHandler() {
    EXCEPTIONREGISTRATIONRECORD declines{nullptr, Decline};
    DosSetExceptionHandler(&declines);
    WriteTo(0);
}

TEST(DosSignalBridgeDeathTest, FaultNobodyTakesEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(FaultWithOnlyADecliningHandler(), "");
}

}  // namespace
