// Which exceptions end the bar thread with which report message, and that each report finds its text.
#include <gtest/gtest.h>

#include <string>

#include "foundation/FailureReports.h"

namespace {

struct ReportCase {
    ULONG exceptionNum;
    ULONG msg;
    bool needsBuffer;
};

constexpr ReportCase kCases[] = {
    {0xC0000005, 4107, true},  {0xE0030000, 4108, false}, {0xE0030001, 4109, false},
    {0xE0030002, 4110, false}, {0x80010001, 4111, true},
};

TEST(FailureReports, EachExceptionHasItsMessageAndText) {
    for (const ReportCase& c : kCases) {
        const FailureReport* byException = FailureReportForException(c.exceptionNum);
        ASSERT_NE(byException, nullptr) << std::hex << c.exceptionNum;
        EXPECT_EQ(byException->msg, c.msg);
        EXPECT_EQ(FailureReportForMessage(c.msg), byException);
        EXPECT_EQ(byException->noBufferText != nullptr, c.needsBuffer) << c.msg;
        EXPECT_EQ(std::string(byException->text).find("%s") != std::string::npos, c.needsBuffer) << c.msg;
    }
}

TEST(FailureReports, OtherExceptionsAndMessagesHaveNone) {
    EXPECT_EQ(FailureReportForException(0xE0030003), nullptr);
    EXPECT_EQ(FailureReportForException(0xC0000026), nullptr);
    EXPECT_EQ(FailureReportForMessage(4106), nullptr);
    EXPECT_EQ(FailureReportForMessage(4112), nullptr);
}

}  // namespace
