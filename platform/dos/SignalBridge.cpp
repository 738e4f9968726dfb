#include "dos/SignalBridge.h"

#include <pthread.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

#include "dos/AlternateSignalStack.h"
#include "dos/ExceptionChain.h"

namespace platform::dos {
namespace {

// Below the lowest address of a stack, this much counts as its guard even where the real guard is smaller:
// a large frame can step over a one-page guard.
constexpr std::uintptr_t kGuardReach = 64 * 1024;

struct GuardRange {
    std::uintptr_t low = 0;
    std::uintptr_t high = 0;
};

[[gnu::tls_model("initial-exec")]] thread_local GuardRange stackGuard;
thread_local std::unique_ptr<AlternateSignalStack> alternateStack;

struct sigaction previousSegv;
struct sigaction previousBus;

GuardRange GuardOfCallingThread() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return {};
    void* stackLow = nullptr;
    std::size_t stackSize = 0;
    std::size_t guardSize = 0;
    pthread_attr_getstack(&attr, &stackLow, &stackSize);
    pthread_attr_getguardsize(&attr, &guardSize);
    pthread_attr_destroy(&attr);
    const auto low = reinterpret_cast<std::uintptr_t>(stackLow);
    const std::uintptr_t reach = std::max<std::uintptr_t>(guardSize, kGuardReach);
    return {low > reach ? low - reach : 0, low};
}

void* InstructionAddress(const ucontext_t* uc) {
#if defined(__x86_64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return nullptr;
#endif
}

ULONG AccessKind(const ucontext_t* uc) {
#if defined(__x86_64__)
    constexpr greg_t kWriteFault = 2;  // page-fault error code: the access was a write
    return (uc->uc_mcontext.gregs[REG_ERR] & kWriteFault) ? XCPT_WRITE_ACCESS : XCPT_READ_ACCESS;
#else
    (void)uc;
    return XCPT_READ_ACCESS;
#endif
}

void FallBack(int sig, siginfo_t* info) {
    sigaction(sig, sig == SIGBUS ? &previousBus : &previousSegv, nullptr);
    // A fault raised by the hardware repeats when the handler returns and meets the previous action then;
    // one sent by kill() has to be sent again.
    if (info->si_code <= 0) raise(sig);
}

void OnMemoryFault(int sig, siginfo_t* info, void* machineContext) {
    auto* uc = static_cast<ucontext_t*>(machineContext);
    const auto accessed = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const bool inGuard = accessed >= stackGuard.low && accessed < stackGuard.high;

    EXCEPTIONREPORTRECORD report{};
    report.ExceptionNum = inGuard ? XCPT_UNABLE_TO_GROW_STACK : XCPT_ACCESS_VIOLATION;
    report.ExceptionAddress = InstructionAddress(uc);
    report.cParameters = 2;
    report.ExceptionInfo[0] = AccessKind(uc);
    report.ExceptionInfo[1] = accessed;
    CONTEXTRECORD context{uc};
    if (ExceptionChain::Dispatch(&report, &context) == XCPT_CONTINUE_EXECUTION) return;
    FallBack(sig, info);
}

void InstallHandler() {
    struct sigaction action {};
    action.sa_sigaction = OnMemoryFault;
    // SA_NODEFER: a fault inside a handler must reach the older handlers, not kill the process.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previousSegv);
    sigaction(SIGBUS, &action, &previousBus);
}

}  // namespace

void SignalBridge::PrepareThread() {
    static std::once_flag installed;
    std::call_once(installed, InstallHandler);
    if (alternateStack) return;
    stackGuard = GuardOfCallingThread();
    alternateStack = std::make_unique<AlternateSignalStack>();
}

void SignalBridge::ThreadEnding() {
    alternateStack.reset();
}

}  // namespace platform::dos
