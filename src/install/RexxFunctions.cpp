// The five REXX external functions of DRAVINST.
//
// Each function receives the name it was called by, the argument strings, the current queue's name and a
// result string whose buffer the interpreter supplies. It returns 0 for a correct call and 40 for an
// incorrect one, which the interpreter raises as REXX error 40. No function takes an argument.
#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "install/ModulePath.h"
#include "install/Release20.h"

namespace {

constexpr APIRET kCorrectCall = 0;
constexpr APIRET kIncorrectCall = 40;

// Every function, registered under the name of its entry point, in this order.
constexpr const char* functionNames[] = {"dravlenLoadFuncs", "dravlenVersion", "dravlenIs20Running",
                                         "dravlenClose20", "dravlenDropFuncs"};
static_assert(std::size(functionNames) == 5);

constexpr char kRelease[] = "2.62";

// Results are short (29 characters at most) and go into the interpreter's buffer; only a buffer too small
// for the text is replaced by one from the interpreter's allocator, which the interpreter frees.
void SetResult(PRXSTRING result, std::string_view text) {
    if (result->strptr == nullptr || result->strlength < text.size()) {
        result->strptr = static_cast<PCH>(RexxAllocateMemory(text.size() + 1));
    }
    std::memcpy(result->strptr, text.data(), text.size());
    result->strlength = text.size();
}

// Every call with an argument is incorrect, and so is every call to a module that could not learn its path.
bool IsCorrectCall(ULONG argc) {
    return argc == 0 && dravinst::modulePath[0] != '\0';
}

// Registers the name unless some package already has; the REXX API's return code.
APIRET RegisterFunction(const char* name) {
    const APIRET rc = RexxQueryFunction(name);
    if (rc != RXFUNC_NOTREG) return rc;
    return RexxRegisterFunctionDll(name, dravinst::modulePath, name);
}

std::string_view FlagText(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] APIRET APIENTRY dravlenLoadFuncs(PCSZ, ULONG argc, PRXSTRING, PCSZ,
                                                                PRXSTRING result) {
    SetResult(result, "");
    if (!IsCorrectCall(argc)) return kIncorrectCall;
    for (const char* name : functionNames) {
        if (const APIRET rc = RegisterFunction(name); rc != RXFUNC_OK) {
            char failure[48];
            const int length =
                std::snprintf(failure, sizeof failure, "%lu %s", static_cast<unsigned long>(rc), name);
            SetResult(result, std::string_view(failure, static_cast<std::size_t>(length)));
            break;
        }
    }
    return kCorrectCall;
}

[[gnu::visibility("default")]] APIRET APIENTRY dravlenDropFuncs(PCSZ, ULONG argc, PRXSTRING, PCSZ,
                                                                PRXSTRING result) {
    SetResult(result, "");
    if (!IsCorrectCall(argc)) return kIncorrectCall;
    for (const char* name : functionNames) {
        if (RexxQueryFunction(name) == RXFUNC_OK) RexxDeregisterFunction(name);
    }
    return kCorrectCall;
}

[[gnu::visibility("default")]] APIRET APIENTRY dravlenVersion(PCSZ, ULONG argc, PRXSTRING, PCSZ,
                                                              PRXSTRING result) {
    SetResult(result, kRelease);
    return IsCorrectCall(argc) ? kCorrectCall : kIncorrectCall;
}

[[gnu::visibility("default")]] APIRET APIENTRY dravlenIs20Running(PCSZ, ULONG argc, PRXSTRING, PCSZ,
                                                                  PRXSTRING result) {
    SetResult(result, "");
    if (!IsCorrectCall(argc)) return kIncorrectCall;
    SetResult(result, FlagText(dravinst::Is20Running()));
    return kCorrectCall;
}

[[gnu::visibility("default")]] APIRET APIENTRY dravlenClose20(PCSZ, ULONG argc, PRXSTRING, PCSZ,
                                                              PRXSTRING result) {
    SetResult(result, "");
    if (!IsCorrectCall(argc)) return kIncorrectCall;
    SetResult(result, FlagText(dravinst::Close20()));
    return kCorrectCall;
}

}  // extern "C"
