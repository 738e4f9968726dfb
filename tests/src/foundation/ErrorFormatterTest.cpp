// The formatter of ErrorBox: its three conversions, what it copies as it stands, and where it cuts off.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/ErrorFormatter.h"

namespace {

// Each case passes a format and its arguments to FormatErrorText and checks both the text and the
// returned length, which leaves out the terminator. The limits are tested separately with a buffer
// of six characters.
struct FormatCase {
    const char* format;
    std::vector<ErrorArg> args;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.format << '"'; }
};

class ErrorFormatter : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ErrorFormatter, FormatsAsExpected) {
    std::array<char, 4096> buffer;
    const FormatCase& c = GetParam();
    const std::size_t length = FormatErrorText(buffer, c.format, c.args);
    EXPECT_STREQ(buffer.data(), c.expected);
    EXPECT_EQ(length, std::string(c.expected).size());
}

// The address needs more than 32 bits, so a %x that cut pointers short would lose its leading
// digits.
const void* const kHighAddress = reinterpret_cast<const void*>(std::uintptr_t{0x7ffd12345678});

// Unknown conversions are copied and use up no argument, so "%d then %u" with 7 gives "%d then 7".
// A missing argument or one of the wrong type leaves %s empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorFormatter,
    ::testing::Values(
        FormatCase{"Error %x in wpFreeMem", {0x1F4u}, "Error 1f4 in wpFreeMem"},
        FormatCase{"Error %u creating event semaphore.", {87u}, "Error 87 creating event semaphore."},
        FormatCase{"Installed version = %u.%u", {262, 4}, "Installed version = 262.4"},
        FormatCase{"%x|%u", {0u, 0u}, "0|0"}, FormatCase{"%u %x", {-1, -1}, "4294967295 ffffffff"},
        FormatCase{"Module = %s\rAddress = %x",
                   {"DRAVLEN", kHighAddress},
                   "Module = DRAVLEN\rAddress = 7ffd12345678"},
        FormatCase{"100%", {}, "100%"}, FormatCase{"%%", {}, "%%"}, FormatCase{"%%u", {5u}, "%%u"},
        FormatCase{"%d then %u", {7u}, "%d then 7"}, FormatCase{"%X%c%", {1u}, "%X%c%"},
        FormatCase{"%s and %s", {"one"}, "one and "}, FormatCase{"[%s]", {42u}, "[]"},
        FormatCase{"[%s]", {static_cast<PCSZ>(nullptr)}, "[]"}, FormatCase{"", {1u}, ""}));

TEST(ErrorFormatterLimits, CutsOffAtTheBufferLessTheTerminator) {
    std::array<char, 6> buffer;
    const std::vector<ErrorArg> args{123456u};
    // Two letters leave room for three of the six digits, and the result counts what was stored.
    EXPECT_EQ(FormatErrorText(buffer, "ab%ucd", args), 5u);
    EXPECT_STREQ(buffer.data(), "ab123");
    // The cut can also fall inside an unknown conversion, leaving its percent sign alone.
    EXPECT_EQ(FormatErrorText(buffer, "abcd%d", {}), 5u);
    EXPECT_STREQ(buffer.data(), "abcd%");
}

}  // namespace
