// System information: the version the host sets, 20.40 unless set.
#include <gtest/gtest.h>

#include "platform/dos.h"

namespace {

// Reads system values by index range and checks that a version set by the host shows up in the
// next query.
TEST(DosSysInfo, VersionIsASetting) {
    ULONG version[2] = {};
    // The range includes both ends, so it fills two ULONGs, major first.
    ASSERT_EQ(DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, version, sizeof version), NO_ERROR);
    EXPECT_EQ(version[0], 20u);
    EXPECT_EQ(version[1], 40u);

    platform::SetSystemVersion(20, 10);
    ULONG minor = 0;
    ASSERT_EQ(DosQuerySysInfo(QSV_VERSION_MINOR, QSV_VERSION_MINOR, &minor, sizeof minor), NO_ERROR);
    EXPECT_EQ(minor, 10u);
    // Puts the default back for tests that run later in this process.
    platform::SetSystemVersion(20, 40);
}

TEST(DosSysInfo, BadRequests) {
    ULONG value = 0;
    // Two values are asked for, but there is room for one.
    EXPECT_EQ(DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, &value, sizeof value),
              ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(DosQuerySysInfo(1, 1, &value, sizeof value), ERROR_INVALID_PARAMETER);
    // The range runs backwards.
    EXPECT_EQ(DosQuerySysInfo(QSV_VERSION_MINOR, QSV_VERSION_MAJOR, &value, sizeof value),
              ERROR_INVALID_PARAMETER);
}

}  // namespace
