#include "SequenceCheck.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "MessageNames.h"

namespace testsupport {
namespace {

bool Matches(const Expected& e, const LoggedMessage& a) {
    return e.msg == a.msg && (!(e.flags & kMp1) || e.mp1 == a.mp1) && (!(e.flags & kMp2) || e.mp2 == a.mp2) &&
           (!(e.flags & kWindow) || e.hwnd == a.hwnd);
}

std::string Describe(ULONG msg, MPARAM mp1, MPARAM mp2, HWND hwnd) {
    char text[96];
    std::snprintf(text, sizeof text, "%08lx %-18s %lx %lx", static_cast<unsigned long>(hwnd),
                  MessageName(msg).c_str(), static_cast<unsigned long>(LONGFROMMP(mp1)),
                  static_cast<unsigned long>(LONGFROMMP(mp2)));
    return text;
}

std::string DescribeExpected(const Expected& e) {
    std::string text = Describe(e.msg, e.mp1, e.mp2, e.hwnd);
    if (e.flags & kOptional) text += " (optional)";
    return text;
}

std::string SideBySide(const std::vector<LoggedMessage>& actual, const std::vector<Expected>& expected) {
    std::ostringstream out;
    char line[200];
    std::snprintf(line, sizeof line, "  %-48s | %s\n", "expected", "actual");
    out << line;
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string left = i < expected.size() ? DescribeExpected(expected[i]) : "";
        const std::string right =
            i < actual.size() ? Describe(actual[i].msg, actual[i].mp1, actual[i].mp2, actual[i].hwnd) : "";
        std::snprintf(line, sizeof line, "  %-48s | %s\n", left.c_str(), right.c_str());
        out << line;
    }
    return out.str();
}

}  // namespace

::testing::AssertionResult ExpectSequence(const std::vector<LoggedMessage>& actual,
                                          const std::vector<Expected>& expected, const char* context) {
    size_t a = 0;
    for (const Expected& e : expected) {
        if (a < actual.size() && Matches(e, actual[a])) {
            ++a;
        } else if (!(e.flags & kOptional)) {
            return ::testing::AssertionFailure() << context << ": sequence differs\n"
                                                 << SideBySide(actual, expected);
        }
    }
    if (a != actual.size()) {
        return ::testing::AssertionFailure() << context << ": unexpected messages at the end\n"
                                             << SideBySide(actual, expected);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ExpectSequence(MessageLog& log, const std::vector<Expected>& expected,
                                          const char* context) {
    return ExpectSequence(log.Take(), expected, context);
}

}  // namespace testsupport
