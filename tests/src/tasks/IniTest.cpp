// The profile helpers on "Dravlen_KVW".
#include "TasksTest.h"
#include "platform/prf.h"
#include "tasks/Ini.h"

namespace taskstest {
namespace {

using IniTest = TasksTest;

TEST_F(IniTest, WriteQueryReadAndDelete) {
    const ULONG value = 0x01020304;
    EXPECT_EQ(IniQuerySize("taskListLocation"), 0u);
    ASSERT_TRUE(IniWrite("taskListLocation", &value, sizeof value));
    EXPECT_EQ(IniQuerySize("taskListLocation"), 4u);
    ULONG read = 0;
    ASSERT_TRUE(IniRead("taskListLocation", &read, sizeof read));
    EXPECT_EQ(read, value);
    // The size goes in as the buffer's length and comes back as the length read. Going past the
    // helpers proves that they use this application name in the user profile.
    ULONG fromPrf = 0, size = sizeof fromPrf;
    EXPECT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "Dravlen_KVW", "taskListLocation", &fromPrf, &size));
    EXPECT_EQ(fromPrf, value);
    // A null value deletes the key, after which it has size 0, just like one never written.
    IniWrite("taskListLocation", nullptr, 0);
    EXPECT_EQ(IniQuerySize("taskListLocation"), 0u);
    EXPECT_FALSE(IniRead("taskListLocation", &read, sizeof read));
}

TEST_F(IniTest, ValueOfAnotherLengthIsUnreadableAndLeavesTheBufferAlone) {
    const USHORT shortValue = 7;
    IniWrite("delayTime", &shortValue, sizeof shortValue);
    // A marker value: had the two stored bytes been copied, it would no longer be 42. The length
    // must match exactly, so eight bytes are refused too.
    ULONG read = 42;
    EXPECT_FALSE(IniRead("delayTime", &read, sizeof read));
    EXPECT_EQ(read, 42u);
    const ULONG longValue[2] = {1, 2};
    IniWrite("delayTime", longValue, sizeof longValue);
    EXPECT_FALSE(IniRead("delayTime", &read, sizeof read));
}

}  // namespace
}  // namespace taskstest
