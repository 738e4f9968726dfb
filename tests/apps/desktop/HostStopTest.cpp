// Stopping dravlen-desktop from outside, shown in an X window of a test's own Xvfb server: while another
// program holds the profile's write lock, with a second stop signal, while the bar is still being built,
// and while a REXX script loops. Every stop ends the process within a bounded time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "HostRun.h"
#include "WindowManagerSession.h"
#include "XvfbServer.h"
#include "platform/prf.h"

namespace {

constexpr int kExitInterrupted = 130;
// Far more than an orderly stop takes under a lock (one shared wait of the profile, 8 s), far less than
// a stop that waited once per setting.
constexpr int kStopDeadlineMs = 25000;
constexpr char kApp[] = "Dravlen_KVW";

std::filesystem::path ProfileOf(const HostRun& run) {
    return run.Folder() / "config" / "dravlen" / "user-profile.db";
}

// Another program's write transaction on the profile (BEGIN IMMEDIATE), held until Release.
class ProfileLock {
  public:
    explicit ProfileLock(const std::filesystem::path& profile) {
        sqlite3_open(profile.c_str(), &db_);
        sqlite3_busy_timeout(db_, 5000);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ProfileLock() {
        Release();
        sqlite3_close(db_);
    }
    bool Held() const { return held_; }
    void Release() {
        if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

bool StoredKey(const std::filesystem::path& profile, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open(profile.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM profile WHERE application = ?1 AND key = ?2", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, kApp, -1, SQLITE_STATIC);
    sqlite3_bind_text(query, 2, key, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return found;
}

// One run of the host and all it wrote so far.
class StoppedHost {
  public:
    StoppedHost(const HostRun& run, const std::string& display, std::vector<std::string> arguments)
        : host_(DESKTOP_PROGRAM, arguments, run.Environment({"DISPLAY=" + display})) {}

    ChildProcess& Process() { return host_; }
    const std::string& Output() const { return output_; }

    // Reads lines up to the one that mentions `text`; false when the output ended or stalled first.
    bool ReadUntil(const std::string& text) {
        for (std::string line = host_.ReadLine(); !line.empty(); line = host_.ReadLine()) {
            output_ += line + '\n';
            if (line.find(text) != std::string::npos) return true;
        }
        ADD_FAILURE() << "no line with \"" << text << "\" in:\n" << output_;
        return false;
    }

    // The rest of the output, and how the process ended (ChildProcess::kStillRunning past the deadline).
    int End() {
        output_ += host_.ReadToEnd(kStopDeadlineMs);
        return host_.WaitFor(1000);
    }

  private:
    ChildProcess host_;
    std::string output_;
};

class HostStop : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!xvfb_.Started()) GTEST_SKIP() << "Xvfb could not be started";
    }

    // Starts the host in an X window and reads its output up to the line that mentions `text`.
    std::unique_ptr<StoppedHost> StartUntil(const HostRun& run, const std::string& text,
                                            std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), "--window");
        auto host = std::make_unique<StoppedHost>(run, xvfb_.Display(), arguments);
        host->ReadUntil(text);
        return host;
    }

    XvfbServer xvfb_;
};

TEST_F(HostStop, UnderALockThatStaysTheStopEndsAndNamesTheSettingsNotWritten) {
    const HostRun run("stop-locked");
    auto host = StartUntil(run, "showing the desktop in an X window");
    ProfileLock lock(ProfileOf(run));
    ASSERT_TRUE(lock.Held());
    host->Process().Terminate();
    ASSERT_EQ(host->End(), 0) << host->Output();
    EXPECT_NE(host->Output().find("these settings could not be written to the profile (database is locked): "
                                  "Dravlen_KVW/fIgnoreInvisible"),
              std::string::npos)
        << host->Output();
    EXPECT_NE(host->Output().find("Dravlen_KVW/taskListLocation"), std::string::npos) << host->Output();
}

// On a real X desktop the stop used to end with the bar thread killed at the agent's limit: its hooks left
// and none of its settings written.
TEST(HostStopNative, UnderALockThatStaysTheBarEndsInOrderAndNamesTheSettingsNotWritten) {
    WindowManagerSession session;
    if (!session.Started()) GTEST_SKIP() << session.Why();
    const HostRun run("stop-locked-native");
    StoppedHost host(run, session.DisplayName(), {"--native"});
    ASSERT_TRUE(host.ReadUntil("the task bar of this X display"));
    ProfileLock lock(ProfileOf(run));
    ASSERT_TRUE(lock.Held());
    host.Process().Terminate();
    ASSERT_EQ(host.End(), 0) << host.Output();
    EXPECT_EQ(host.Output().find("Timeout error while waiting for dravlen thread"), std::string::npos)
        << host.Output();
    EXPECT_NE(host.Output().find("could not be written to the profile (database is locked)"),
              std::string::npos)
        << host.Output();
}

TEST_F(HostStop, ASecondStopSignalEndsTheProcessAtOnceAndSaysSo) {
    const HostRun run("stop-twice");
    auto host = StartUntil(run, "showing the desktop in an X window");
    ProfileLock lock(ProfileOf(run));
    ASSERT_TRUE(lock.Held());
    host->Process().Terminate();
    ASSERT_TRUE(host->ReadUntil("shutting down"));
    kill(host->Process().Id(), SIGINT);
    ASSERT_EQ(host->End(), kExitInterrupted) << host->Output();
    EXPECT_NE(host->Output().find("asked again to stop: ending at once"), std::string::npos)
        << host->Output();
}

// Another program that keeps the lock for six and a half seconds of the stop: more than one write used to
// wait, less than the writes of a stop now wait together. Every setting is written once it lets go.
TEST_F(HostStop, SettingsAreWrittenWhenTheLockGoesWithinTheWait) {
    const HostRun run("stop-lock-goes");
    auto host = StartUntil(run, "showing the desktop in an X window");
    ProfileLock lock(ProfileOf(run));
    ASSERT_TRUE(lock.Held());
    host->Process().Terminate();
    ASSERT_TRUE(host->ReadUntil("shutting down"));
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    lock.Release();
    ASSERT_EQ(host->End(), 0) << host->Output();
    EXPECT_EQ(host->Output().find("could not be written"), std::string::npos) << host->Output();
    for (const char* key :
         {"fIgnoreInvisible", "fIgnoreNotJumpable", "taskListLocation", "HotKeys", "fGCPIndex"})
        EXPECT_TRUE(StoredKey(ProfileOf(run), key)) << key;
}

// A long ignore list keeps the bar's thread building its bar for a while after the object opened.
TEST_F(HostStop, AStopWhileTheBarIsBuiltEndsTheBarInOrder) {
    const HostRun run("stop-building");
    constexpr int kTitles = 262144;
    std::string titles;
    for (int i = kTitles; i > 0; --i) titles += "Title " + std::to_string(i) + '\0';
    std::filesystem::create_directories(ProfileOf(run).parent_path());
    PrfSetUserProfilePath(ProfileOf(run).c_str());
    ASSERT_TRUE(
        PrfWriteProfileData(HINI_USERPROFILE, kApp, "IgnoreList", titles.data(), ULONG(titles.size())));
    PrfSetUserProfilePath(nullptr);
    auto host = StartUntil(run, "opened the Dravlen object");
    host->Process().Terminate();
    ASSERT_EQ(host->End(), 0) << host->Output();
    EXPECT_EQ(host->Output().find("Error posting quit message to dravlen thread."), std::string::npos)
        << host->Output();
    EXPECT_TRUE(StoredKey(ProfileOf(run), "taskListLocation"))
        << "the bar ended in order and wrote its settings";
}

TEST_F(HostStop, AStopHaltsALoopingRexxScript) {
    const HostRun run("stop-rexx");
    const std::filesystem::path script = run.Folder() / "loop.rexx";
    std::ofstream(script) << "say 'looping'\ndo forever\n  nop\nend\n";
    auto host = StartUntil(run, "looping", {"--rexx=" + script.string()});
    host->Process().Terminate();
    ASSERT_EQ(host->End(), 0) << host->Output();
    EXPECT_NE(host->Output().find("stopped with REXX error 4"), std::string::npos) << host->Output();
}

}  // namespace
