// Writes that fail: while another program holds the profile's write lock a run of writes waits once, not
// once per write; a full disk fails a write at once; each failed write is listed for the host until the key
// is written.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "TempProfile.h"
#include "platform/prf_host.h"

namespace {

constexpr char kApp[] = "LockTest";
constexpr int kKeys = 20;

// Another program's connection with a write transaction open (BEGIN IMMEDIATE) until Release.
class LockHolder {
  public:
    explicit LockHolder(const std::filesystem::path& profile) {
        sqlite3_open(profile.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder() {
        Release();
        sqlite3_close(db_);
    }
    void Release() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
};

// Writes every key once, as a bar's stop does; how many were written.
int WriteAllKeys() {
    int written = 0;
    for (int i = 0; i < kKeys; ++i) {
        const LONG value = i;
        const std::string key = "key" + std::to_string(i);
        written += PrfWriteProfileData(HINI_USERPROFILE, kApp, key.c_str(), &value, sizeof value) ? 1 : 0;
    }
    return written;
}

class PrfLock : public TempProfile {
  protected:
    void SetUp() override {
        TempProfile::SetUp();
        const LONG value = 0;
        ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kApp, "opened", &value, sizeof value));
    }
};

TEST_F(PrfLock, WritesUnderALockThatStaysShareOneWaitAndAreListed) {
    LockHolder holder(path());
    std::future<int> written = std::async(std::launch::async, WriteAllKeys);
    // Each write waiting for itself would take twenty times the wait.
    ASSERT_EQ(written.wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "the writes went on waiting";
    EXPECT_EQ(written.get(), 0);
    const auto unwritten = platform::prf::UnwrittenSettings();
    ASSERT_EQ(unwritten.size(), size_t(kKeys));
    EXPECT_EQ(unwritten[0].application, kApp);
    EXPECT_EQ(unwritten[0].key, "key0");
    EXPECT_EQ(unwritten[0].failure, "database is locked");

    holder.Release();
    EXPECT_EQ(WriteAllKeys(), kKeys) << "the lock gone, the next writes wait for nothing";
    EXPECT_TRUE(platform::prf::UnwrittenSettings().empty());
}

// Another program that holds the lock for six and a half seconds, which is more than a single call used
// to wait but well inside the shared wait: every key is written once it lets go.
TEST_F(PrfLock, WritesWaitingWhenTheLockGoesWithinTheWaitAreAllWritten) {
    LockHolder holder(path());
    std::future<int> written = std::async(std::launch::async, WriteAllKeys);
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    holder.Release();
    ASSERT_EQ(written.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(written.get(), kKeys);
    EXPECT_TRUE(platform::prf::UnwrittenSettings().empty());
}

// A file size limit just above the profile's present size stands for a full disk.
class FullDisk {
  public:
    explicit FullDisk(const std::filesystem::path& profile) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit full = old_;
        full.rlim_cur = std::filesystem::file_size(profile) + 4096;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, SIG_DFL);
    }

  private:
    rlimit old_{};
};

TEST_F(PrfLock, AWriteTheDiskHasNoRoomForIsListedWithItsReasonUntilWritten) {
    const std::string big(1 << 20, 'x');
    {
        FullDisk full(path());
        EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, kApp, "big", big.data(), ULONG(big.size())));
    }
    const auto unwritten = platform::prf::UnwrittenSettings();
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_EQ(unwritten[0].key, "big");
    EXPECT_FALSE(unwritten[0].failure.empty());
    EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, kApp, "big", big.data(), ULONG(big.size())));
    EXPECT_TRUE(platform::prf::UnwrittenSettings().empty());
}

}  // namespace
