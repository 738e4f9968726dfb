#include "SequenceCheck.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "MessageNames.h"

namespace testsupport {
namespace {

bool Matches(const Expected& e, const LoggedMessage& a) {
    return e.msg == a.msg && OriginOf(e.flags) == a.origin && (!(e.flags & kMp1) || e.mp1 == a.mp1) &&
           (!(e.flags & kMp2) || e.mp2 == a.mp2) && (!(e.flags & kWindow) || e.hwnd == a.hwnd);
}

const char* OriginName(Origin origin) {
    switch (origin) {
        case Origin::kSent:
            return "sent";
        case Origin::kPosted:
            return "posted";
        case Origin::kHook:
            return "hook";
        case Origin::kDefault:
            return "default";
    }
    return "?";
}

std::string Describe(const LoggedMessage& m) {
    char text[112];
    std::snprintf(text, sizeof text, "%-7s %08lx %-18s %lx %lx", OriginName(m.origin),
                  static_cast<unsigned long>(m.hwnd), MessageName(m.msg).c_str(),
                  static_cast<unsigned long>(LONGFROMMP(m.mp1)),
                  static_cast<unsigned long>(LONGFROMMP(m.mp2)));
    return text;
}

std::string DescribeExpected(const Expected& e) {
    std::string text = Describe({e.hwnd, e.msg, e.mp1, e.mp2, OriginOf(e.flags)});
    if (e.flags & kOptional) text += " (optional)";
    return text;
}

std::string SideBySide(const std::vector<LoggedMessage>& actual, const std::vector<Expected>& expected) {
    std::ostringstream out;
    char line[200];
    std::snprintf(line, sizeof line, "  %-56s | %s\n", "expected", "actual");
    out << line;
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string left = i < expected.size() ? DescribeExpected(expected[i]) : "";
        const std::string right = i < actual.size() ? Describe(actual[i]) : "";
        std::snprintf(line, sizeof line, "  %-56s | %s\n", left.c_str(), right.c_str());
        out << line;
    }
    return out.str();
}

}  // namespace

Origin OriginOf(ULONG flags) {
    if (flags & kPosted) return Origin::kPosted;
    if (flags & kHook) return Origin::kHook;
    if (flags & kDefault) return Origin::kDefault;
    return Origin::kSent;
}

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
