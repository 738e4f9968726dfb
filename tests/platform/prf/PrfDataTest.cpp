// Values written, read back, sized, overwritten and deleted in one process.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TempProfile.h"
#include "platform/prf.h"
#include "platform/win.h"

namespace {

constexpr PCSZ kApp = "Dravlen_KVW";
using Bytes = std::vector<unsigned char>;

// The layout of a 24-byte hot-key record: exactly what the profile must keep byte for byte.
struct HotKeys {
    ULONG fEnabled;
    ULONG fsShift;
    ULONG fwdKind;
    USHORT fwdCode;
    UCHAR fwdScan;
    UCHAR reserved1;
    ULONG revKind;
    USHORT revCode;
    UCHAR revScan;
    UCHAR reserved2;
};
// The fields add up to 24 bytes without padding, so every byte that BytesOf copies from a record
// has a set value and can be compared.
static_assert(sizeof(HotKeys) == 24);

// The error id the last failing call left on this thread (severity stripped), clearing it.
ULONG LastError() {
    return ERRORIDERROR(WinGetLastError(NULLHANDLE));
}

// Copies the object's memory as it is, which suits only plain types without padding, such as ULONG
// and HotKeys.
template <typename T>
Bytes BytesOf(const T& value) {
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// Writes `value`; an empty value still passes data, as null data would delete the key.
BOOL Write(PCSZ key, const Bytes& value) {
    // Gives an empty value an address that is not null; with size 0 the byte itself is not part of
    // the value.
    static const unsigned char kNoBytes = 0;
    const void* data = value.empty() ? &kNoBytes : value.data();
    return PrfWriteProfileData(HINI_USERPROFILE, kApp, key, data, static_cast<ULONG>(value.size()));
}

// Reads a value into a buffer of its exact stored size.
Bytes Read(PCSZ key, HINI hini = HINI_USERPROFILE) {
    // A missing key gives empty bytes, just as an empty value does; a test that must tell them
    // apart asks for the size or uses Exists.
    ULONG size = 0;
    if (!PrfQueryProfileSize(hini, kApp, key, &size)) return {};
    // One byte more than the value, set to 0xEE as a guard. The call is told only the stored size,
    // so the guard must still be there afterwards; the resize at the end drops it.
    Bytes value(size + 1, 0xEE);
    ULONG count = size;
    EXPECT_TRUE(PrfQueryProfileData(hini, kApp, key, value.data(), &count));
    EXPECT_EQ(count, size);
    EXPECT_EQ(value.back(), 0xEE) << "wrote past the buffer's length";
    value.resize(count);
    return value;
}

// Asks for the size only, so an empty value counts as existing.
bool Exists(PCSZ app, PCSZ key) {
    ULONG size = 0;
    return PrfQueryProfileSize(HINI_USERPROFILE, app, key, &size);
}

struct RoundTrip {
    const char* name;
    Bytes value;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its bytes, which
// for the large value would be 100000 of them.
void PrintTo(const RoundTrip& roundTrip, std::ostream* out) {
    *out << roundTrip.name;
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
const RoundTrip kRoundTrips[] = {
    {"FourByteInteger", BytesOf(ULONG{0x12345678})},
    {"HotKeysRecord", BytesOf(HotKeys{1, 0x30, 0, 0x3E, 0x34, 0xAB, 1, 0x3C, 0x33, 0xCD})},
    {"BinaryWithZeroBytes", Bytes{0x00, 0xFF, 0x00, 'E', 'd', 0x00, 0x80, 0x00}},
    {"EmptyValue", Bytes{}},
    {"LargeValue", Bytes(100000, 0x5A)},
};

class PrfRoundTrip : public TempProfile, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(PrfRoundTrip, ReadsBackWhatWasWrittenWithItsSize) {
    const Bytes& value = GetParam().value;
    ASSERT_TRUE(Write("key", value));
    // Starts at a value no case has, so that for the empty value too the 0 must have been written
    // by the call.
    ULONG size = 0xFFFFFFFF;
    ASSERT_TRUE(PrfQueryProfileSize(HINI_USERPROFILE, kApp, "key", &size));
    EXPECT_EQ(size, value.size());
    EXPECT_EQ(Read("key"), value);
}

INSTANTIATE_TEST_SUITE_P(Values, PrfRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

using PrfData = TempProfile;

// Of 24 stored bytes with the values 1 to 24, ten are asked for: the call succeeds, gives 1 to 10
// and leaves the count at 10. The buffer has 16 bytes, so a write past the tenth lands on a 0xEE
// and is noticed.
TEST_F(PrfData, ShortBufferGetsTheFirstBytesAndTheCountRead) {
    Bytes value(24);
    for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<unsigned char>(i + 1);
    ASSERT_TRUE(Write("HotKeys", value));

    std::array<unsigned char, 16> buffer;
    buffer.fill(0xEE);
    ULONG count = 10;
    ASSERT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, kApp, "HotKeys", buffer.data(), &count));
    EXPECT_EQ(count, 10u);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 10, value.begin()));
    EXPECT_EQ(buffer[10], 0xEE) << "read past the given length";
}

TEST_F(PrfData, LongBufferReportsTheValueLength) {
    ASSERT_TRUE(Write("IndicatorWidth", BytesOf(ULONG{3})));
    std::array<unsigned char, 64> buffer{};
    // On entry the room in the buffer, on return the bytes read: 64 becomes 4, the size of a
    // ULONG.
    ULONG count = buffer.size();
    ASSERT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, kApp, "IndicatorWidth", buffer.data(), &count));
    EXPECT_EQ(count, 4u);
}

TEST_F(PrfData, OverwriteReplacesValueAndSize) {
    // The first value is the longer one, so a remainder of it would show in the size or the bytes
    // read back.
    ASSERT_TRUE(Write("key", Bytes(24, 1)));
    ASSERT_TRUE(Write("key", Bytes{9, 8, 7, 6}));
    EXPECT_EQ(Read("key"), (Bytes{9, 8, 7, 6}));
}

TEST_F(PrfData, MissingKeyFailsAndLeavesTheOutputsAlone) {
    ASSERT_TRUE(Write("present", Bytes{1}));
    // Two ways to be missing: an unknown key in a known application, and a known key name under an
    // unknown application. Both must give the same error.
    for (auto [app, key] : {std::pair{kApp, "absent"}, std::pair{"NoSuchApp", "present"}}) {
        // The size, the count and the buffer start with marks that a failing call must not change.
        ULONG size = 77;
        EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, app, key, &size));
        EXPECT_EQ(LastError(), PMERR_INI_KEY_NOT_FOUND);
        EXPECT_EQ(size, 77u);
        unsigned char buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        ULONG count = sizeof buffer;
        EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, app, key, buffer, &count));
        EXPECT_EQ(LastError(), PMERR_INI_KEY_NOT_FOUND);
        EXPECT_EQ(count, 4u);
        EXPECT_EQ(buffer[0], 0xEE);
    }
}

TEST_F(PrfData, NullDataDeletesOnlyThatKey) {
    ASSERT_TRUE(Write("IgnoreList", Bytes{'E', 0}));
    ASSERT_TRUE(Write("fIgnoreInvisible", BytesOf(ULONG{1})));
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kApp, "IgnoreList", nullptr, 0));
    EXPECT_FALSE(Exists(kApp, "IgnoreList"));
    EXPECT_TRUE(Exists(kApp, "fIgnoreInvisible"));
    // Deleting a key that is already gone counts as success, so callers need not check for it
    // first.
    EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kApp, "IgnoreList", nullptr, 0)) << "deleting twice";
}

TEST_F(PrfData, NullKeyDeletesTheWholeApplication) {
    ASSERT_TRUE(Write("a", Bytes{1}));
    ASSERT_TRUE(Write("b", Bytes{2}));
    // The other application has a key of the same name, which shows that the deletion goes by
    // application and not by key.
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Other", "a", "x", 1));
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kApp, nullptr, nullptr, 0));
    EXPECT_FALSE(Exists(kApp, "a"));
    EXPECT_FALSE(Exists(kApp, "b"));
    EXPECT_TRUE(Exists("Other", "a"));
}

// Names differing only in case are different names, for keys and for applications alike.
TEST_F(PrfData, NamesAreExact) {
    ASSERT_TRUE(Write("ZOrder", Bytes{1}));
    EXPECT_FALSE(Exists(kApp, "zorder"));
    EXPECT_FALSE(Exists("dravlen_kvw", "ZOrder"));
}

TEST_F(PrfData, HiniProfileReachesTheUserProfile) {
    ASSERT_TRUE(Write("key", Bytes{4, 2}));
    EXPECT_EQ(Read("key", HINI_PROFILE), (Bytes{4, 2}));
}

TEST_F(PrfData, ValuesSurviveClosingAndReopening) {
    ASSERT_TRUE(Write("key", Bytes{1, 2, 3}));
    CloseProfile();
    // No call opens the profile explicitly: the read itself has to open it again and find the
    // value on disk.
    EXPECT_EQ(Read("key"), (Bytes{1, 2, 3}));
}

TEST_F(PrfData, InvalidCallsFail) {
    ULONG size = 4;
    unsigned char buffer[4] = {};
    struct Call {
        std::function<BOOL()> call;
        ULONG error;
    };
    // Each call has one bad argument and is otherwise valid. Writing with a null key is not among
    // them, as that deletes the whole application.
    const Call calls[] = {
        {[&] { return PrfQueryProfileSize(1234, kApp, "key", &size); }, PMERR_INVALID_INI_FILE_HANDLE},
        {[&] { return PrfQueryProfileSize(HINI_USERPROFILE, nullptr, "key", &size); },
         PMERR_INVALID_PARAMETERS},
        {[&] { return PrfQueryProfileSize(HINI_USERPROFILE, kApp, nullptr, &size); },
         PMERR_INVALID_PARAMETERS},
        {[&] { return PrfQueryProfileSize(HINI_USERPROFILE, kApp, "key", nullptr); },
         PMERR_INVALID_PARAMETERS},
        {[&] { return PrfQueryProfileData(1234, kApp, "key", buffer, &size); },
         PMERR_INVALID_INI_FILE_HANDLE},
        {[&] { return PrfQueryProfileData(HINI_USERPROFILE, kApp, "key", nullptr, &size); },
         PMERR_INVALID_PARAMETERS},
        {[&] { return PrfQueryProfileData(HINI_USERPROFILE, kApp, "key", buffer, nullptr); },
         PMERR_INVALID_PARAMETERS},
        {[&] { return PrfWriteProfileData(1234, kApp, "key", buffer, 4); }, PMERR_INVALID_INI_FILE_HANDLE},
        {[&] { return PrfWriteProfileData(HINI_USERPROFILE, nullptr, "key", buffer, 4); },
         PMERR_INVALID_PARAMETERS},
    };
    // The key exists, so a query cannot fail for lack of it; the read at the end shows that no
    // rejected call changed the value.
    ASSERT_TRUE(Write("key", Bytes{1, 2, 3, 4}));
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_FALSE(calls[i].call()) << "call " << i;
        EXPECT_EQ(LastError(), calls[i].error) << "call " << i;
    }
    EXPECT_EQ(Read("key"), (Bytes{1, 2, 3, 4}));
}

TEST_F(PrfData, AProfileFileThatCannotBeOpenedFailsEveryCall) {
    // The profile's path is placed below a plain file, so it can be neither opened nor created.
    const std::filesystem::path plainFile = folder() / "plain-file";
    std::ofstream(plainFile) << "not a folder";
    PrfSetUserProfilePath((plainFile / "user-profile.db").c_str());
    ULONG size = 0;
    EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, kApp, "key", &size));
    EXPECT_EQ(LastError(), PMERR_INI_FILE_UNAVAILABLE);
    EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, kApp, "key", "x", 1));
    EXPECT_EQ(LastError(), PMERR_INI_FILE_UNAVAILABLE);
}

// Each thread writes and reads only its own key, so whatever the interleaving, it must read back
// the number of its current round.
TEST_F(PrfData, ThreadsShareTheProfile) {
    constexpr int kThreads = 4;
    constexpr ULONG kRounds = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value, as the loop changes it while the thread is starting.
        threads.emplace_back([t] {
            const std::string key = "thread" + std::to_string(t);
            for (ULONG round = 0; round < kRounds; ++round) {
                ULONG value = round;
                ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kApp, key.c_str(), &value, sizeof value));
                // Starts outside the rounds 0 to 199, so a read that stored nothing cannot pass
                // for a right one.
                ULONG read = ~0u;
                ULONG count = sizeof read;
                ASSERT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, kApp, key.c_str(), &read, &count));
                ASSERT_EQ(read, round);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace
