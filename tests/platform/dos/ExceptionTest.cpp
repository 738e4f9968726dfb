// Exception chains: the order handlers are offered an exception, resuming at a saved point with a value,
// unwinding the later handlers, and an exception nobody takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos.h"

namespace {

// Registers chains of handlers, raises exceptions through them and compares the calls made with an
// expected list. The logging handlers append to one shared log, which ExpectCalls compares and
// then empties, so a test that uses it clears it first. A handler receives only the address of its
// registration record and finds its own name or resume point from that. The chain refers to the
// records themselves, so each must stay alive while registered; tests take their records off, or
// unwind them, before returning.
constexpr ULONG kProgramException = 0xE0030000;
constexpr ULONG kOtherException = 0xE00300FF;

// Shared by the handlers because their fixed signature leaves no room to pass a log.
std::vector<std::string> calls;

// A record with a name, so that the log tells which handler ran.
struct NamedRecord {
    // Must stay the first member: the handlers cast the registration pointer back to NamedRecord,
    // which works only while both have the same address.
    EXCEPTIONREGISTRATIONRECORD registration;
    const char* name;
};

std::string Describe(const char* name, PEXCEPTIONREPORTRECORD report) {
    // Two flags make the text: with only EH_NESTED_CALL set, "oldest" becomes "oldest search
    // nested".
    return std::string(name) + ((report->fHandlerFlags & EH_UNWINDING) ? " unwind" : " search") +
           ((report->fHandlerFlags & EH_NESTED_CALL) ? " nested" : "");
}

ULONG LogAndSearch(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration, PCONTEXTRECORD,
                   PVOID) {
    calls.push_back(Describe(reinterpret_cast<NamedRecord*>(registration)->name, report));
    return XCPT_CONTINUE_SEARCH;
}

ULONG LogAndContinue(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration, PCONTEXTRECORD,
                     PVOID) {
    calls.push_back(Describe(reinterpret_cast<NamedRecord*>(registration)->name, report));
    // Ends the search: older handlers are not asked, and DosRaiseException returns to the code
    // that raised.
    return XCPT_CONTINUE_EXECUTION;
}

// Takes kProgramException: unwinds the later handlers and resumes its thread with the value 7.
ULONG UnwindAndResume(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration,
                      PCONTEXTRECORD, PVOID) {
    // A call made during an unwind must not start another unwind or jump, so it leaves before
    // logging.
    if (report->fHandlerFlags & EH_UNWINDING) return XCPT_CONTINUE_SEARCH;
    calls.push_back("resume record search");
    if (report->ExceptionNum != kProgramException) return XCPT_CONTINUE_SEARCH;
    // The later handlers get their unwind call here, before the jump drops the frames below the
    // resume point.
    DosUnwindException(registration, nullptr, report);
    // Control does not come back from this call, so no return value follows. The 7 comes out of
    // sigsetjmp at the saved point.
    DosResumeAtPoint(ResumeRecordOf(registration), 7);
}

void Raise(ULONG number) {
    EXCEPTIONREPORTRECORD report{};
    report.ExceptionNum = number;
    DosRaiseException(&report);
}

// Raises another exception while it handles one.
ULONG RaiseInside(PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD registration, PCONTEXTRECORD,
                  PVOID) {
    calls.push_back(Describe(reinterpret_cast<NamedRecord*>(registration)->name, report));
    // The outer exception is still being handled here. Once an older handler accepts the inner
    // one, Raise returns, and the result below ends the outer search as well.
    Raise(kOtherException);
    return XCPT_CONTINUE_EXECUTION;
}

void ExpectCalls(const std::vector<std::string>& expected) {
    EXPECT_EQ(calls, expected) << "expected: " << testing::PrintToString(expected)
                               << "\n  actual: " << testing::PrintToString(calls);
    // Emptied even after a mismatch, so that one failure does not spill into the next comparison.
    calls.clear();
}

TEST(DosExceptions, HandlersAreOfferedTheExceptionNewestFirst) {
    calls.clear();
    // The oldest handler has to accept the exception: if all three declined, the raise would end
    // the process.
    NamedRecord oldest{{nullptr, LogAndContinue}, "oldest"};
    NamedRecord middle{{nullptr, LogAndSearch}, "middle"};
    NamedRecord newest{{nullptr, LogAndSearch}, "newest"};
    // Registration order decides the age: the last one set is asked first.
    for (auto* r : {&oldest, &middle, &newest}) ASSERT_EQ(DosSetExceptionHandler(&r->registration), NO_ERROR);

    Raise(kProgramException);
    ExpectCalls({"newest search", "middle search", "oldest search"});

    EXPECT_EQ(DosUnsetExceptionHandler(&newest.registration), NO_ERROR);
    Raise(kProgramException);
    ExpectCalls({"middle search", "oldest search"});

    EXPECT_EQ(DosUnsetExceptionHandler(&oldest.registration), NO_ERROR) << "takes the newer ones with it";
    EXPECT_EQ(DosUnsetExceptionHandler(&middle.registration), ERROR_INVALID_PARAMETER);
}

TEST(DosExceptions, ExceptionInsideAHandlerGoesToTheOlderHandlersOnly) {
    calls.clear();
    NamedRecord oldest{{nullptr, LogAndContinue}, "oldest"};
    NamedRecord raiser{{nullptr, RaiseInside}, "raiser"};
    DosSetExceptionHandler(&oldest.registration);
    DosSetExceptionHandler(&raiser.registration);
    Raise(kProgramException);
    // "oldest" appears once, for the inner exception only; the outer one stops at "raiser".
    ExpectCalls({"raiser search", "oldest search nested"});
    DosUnsetExceptionHandler(&oldest.registration);
}

TEST(DosExceptions, ReportReachesTheHandlerWithItsWordsAndAnAddress) {
    // Static because a lambda without captures, the only kind that converts to a handler pointer,
    // cannot reach a local variable.
    static EXCEPTIONREPORTRECORD seen;
    NamedRecord record{
        {nullptr,
         [](PEXCEPTIONREPORTRECORD report, PEXCEPTIONREGISTRATIONRECORD, PCONTEXTRECORD, PVOID) {
             seen = *report;
             return XCPT_CONTINUE_EXECUTION;
         }},
        "only"};
    DosSetExceptionHandler(&record.registration);
    EXCEPTIONREPORTRECORD report{};
    report.ExceptionNum = kProgramException;
    report.cParameters = 2;
    report.ExceptionInfo[0] = 11;
    report.ExceptionInfo[1] = 22;
    EXPECT_EQ(DosRaiseException(&report), NO_ERROR);
    DosUnsetExceptionHandler(&record.registration);
    EXPECT_EQ(seen.ExceptionNum, kProgramException);
    EXPECT_EQ(seen.cParameters, 2u);
    EXPECT_EQ(seen.ExceptionInfo[0], 11u);
    EXPECT_EQ(seen.ExceptionInfo[1], 22u);
    EXPECT_NE(seen.ExceptionAddress, nullptr) << "a raised exception gets the raiser's address";
}

TEST(DosExceptions, ResumeWithAValueAfterUnwindingTheLaterHandlers) {
    calls.clear();
    // The records and the counter are static so that they keep their values across the jump; an
    // ordinary local changed after sigsetjmp could hold an indeterminate value afterwards.
    static RESUMERECORD resume{{nullptr, UnwindAndResume}, {}};
    static NamedRecord later1{{nullptr, LogAndSearch}, "later1"};
    static NamedRecord later2{{nullptr, LogAndSearch}, "later2"};
    static int arrivals = 0;
    // Set again here because the initializer above runs only once per process, while a test can be
    // repeated.
    arrivals = 0;

    // Returns twice: first 0, which leads into the raise, then 7 when the handler resumes here.
    // That makes two arrivals. The argument 1 saves the signal mask too.
    const int value = sigsetjmp(resume.resumePoint, 1);
    ++arrivals;
    if (value == 0) {
        DosSetExceptionHandler(&resume.registration);
        DosSetExceptionHandler(&later1.registration);
        DosSetExceptionHandler(&later2.registration);
        Raise(kProgramException);
        FAIL() << "the raise came back";
    }
    EXPECT_EQ(value, 7);
    EXPECT_EQ(arrivals, 2);
    // The search runs from newest to oldest until the resume record takes the exception; only then
    // are the two later handlers unwound, again newest first.
    ExpectCalls({"later2 search", "later1 search", "resume record search", "later2 unwind", "later1 unwind"});

    // The chain is as it was before the resume record was registered: empty.
    NamedRecord last{{nullptr, LogAndContinue}, "last"};
    DosSetExceptionHandler(&last.registration);
    Raise(kOtherException);
    ExpectCalls({"last search"});
    // A null link shows that no older record was left behind in the chain.
    EXPECT_EQ(last.registration.prev_structure, nullptr);
    DosUnsetExceptionHandler(&last.registration);
}

TEST(DosExceptions, UnwindWithoutReportAndToTheWholeChain) {
    calls.clear();
    NamedRecord first{{nullptr, LogAndSearch}, "first"};
    NamedRecord second{{nullptr, LogAndSearch}, "second"};
    DosSetExceptionHandler(&first.registration);
    DosSetExceptionHandler(&second.registration);
    NamedRecord stranger{{nullptr, LogAndSearch}, "stranger"};
    // A record that was never registered is refused before any handler is called; the log below
    // holds only the calls of the next unwind.
    EXPECT_EQ(DosUnwindException(&stranger.registration, nullptr, nullptr), ERROR_INVALID_PARAMETER);
    // A null target unwinds the whole chain. The handlers still receive a report with the unwind
    // flag, although none was passed in.
    EXPECT_EQ(DosUnwindException(nullptr, nullptr, nullptr), NO_ERROR);
    ExpectCalls({"second unwind", "first unwind"});
    EXPECT_EQ(DosUnsetExceptionHandler(&first.registration), ERROR_INVALID_PARAMETER) << "the chain is empty";
}

void RaiseWithOnlyADecliningHandler() {
    NamedRecord declines{{nullptr, LogAndSearch}, "declines"};
    // Not taken off again, since the raise is expected to end the process.
    DosSetExceptionHandler(&declines.registration);
    Raise(kProgramException);
}

TEST(DosExceptionsDeathTest, ExceptionNobodyTakesEndsTheProcess) {
    // This style runs the test program afresh for the child instead of continuing in a forked copy
    // of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any error output; only the death itself is checked.
    EXPECT_DEATH(RaiseWithOnlyADecliningHandler(), "");
}

}  // namespace
