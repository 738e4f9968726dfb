// Killed writers: a child process runs the bar and writes its settings over and over (SettingsWriter.cpp);
// it is killed with SIGKILL at a random moment while it writes them. Afterwards the profile must open and
// each key must hold either the value of the generation being written or that of the one before. The
// short form kills 10 writers, the long form (DRAVLEN_STRESS=1) 100.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "RunsToTry.h"
#include "SettingsGeneration.h"
#include "platform/prf.h"

namespace {

constexpr PCSZ kApp = "Dravlen_KVW";
constexpr int kMaxKillDelayMicroseconds = 4000;

std::string WriterProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "reliability_settings_writer")
        .string();
}

// The key's 4-byte value, or -1 when it cannot be read whole.
long ReadKey(PCSZ key) {
    ULONG value = 0;
    ULONG size = sizeof value;
    if (!PrfQueryProfileData(HINI_USERPROFILE, kApp, key, &value, &size) || size != sizeof value) return -1;
    return value;
}

constexpr PCSZ kKeys[] = {"taskListLocation", "useMiniIcon", "delayTime"};
constexpr std::size_t kKeyCount = std::size(kKeys);
using KeyValues = std::array<long, kKeyCount>;

KeyValues ValuesOf(ULONG generation) {
    const SettingsGeneration values = SettingsGeneration::Of(generation);
    return {long(values.taskListLocation), long(values.useMiniIcon), long(values.delayTime)};
}

KeyValues ReadKeys() {
    KeyValues values{};
    for (std::size_t i = 0; i < kKeyCount; ++i) values[i] = ReadKey(kKeys[i]);
    return values;
}

// Empty when every key holds its old or its new value.
std::string CheckKeys(const KeyValues& old, const KeyValues& written) {
    const KeyValues now = ReadKeys();
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (now[i] != old[i] && now[i] != written[i])
            return std::string(kKeys[i]) + " holds " + std::to_string(now[i]) + ", neither " +
                   std::to_string(old[i]) + " nor " + std::to_string(written[i]);
    }
    return "";
}

// The highest generation the writer said it was writing, in `output`, or `last` when none is there.
ULONG LastWriting(const std::string& output, ULONG last) {
    std::size_t at = 0;
    while ((at = output.find("writing ", at)) != std::string::npos) {
        last = std::max(last, ULONG(std::strtoul(output.c_str() + at + 8, nullptr, 10)));
        at += 8;
    }
    return last;
}

// Busy for a random time below kMaxKillDelayMicroseconds: where in the write the kill lands.
void WaitRandomly(std::mt19937& random) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::microseconds(random() % kMaxKillDelayMicroseconds);
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST(KilledWriters, TheProfileOpensAndEachKeyIsOldOrNew) {
    const ULONG kills = RunsToTry::Long() ? 100 : 10;
    const std::string profile = ::testing::TempDir() + "killed_writer_" + std::to_string(::getpid()) + ".db";
    std::remove(profile.c_str());
    std::mt19937 random(20);
    ULONG generation = 1;
    ULONG killedWhileWriting = 0;
    for (ULONG kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        PrfSetUserProfilePath(profile.c_str());
        const KeyValues before = ReadKeys();
        PrfSetUserProfilePath(nullptr);
        ChildProcess writer(WriterProgram(), {profile, std::to_string(generation)});
        std::string said;
        const ULONG writesBeforeKill = random() % 3;
        for (ULONG writes = 0; writes <= writesBeforeKill;) {
            const std::string line = writer.ReadLine();
            ASSERT_FALSE(line.empty()) << "the writer said nothing more after: " << said;
            said += line + "\n";
            writes += line.starts_with("writing ");
        }
        WaitRandomly(random);
        writer.Kill();
        writer.Wait();
        said += writer.ReadToEnd(1000);
        const ULONG writing = LastWriting(said, generation);
        killedWhileWriting += said.find("written " + std::to_string(writing)) == std::string::npos;

        PrfSetUserProfilePath(profile.c_str());
        EXPECT_EQ(CheckKeys(writing > generation ? ValuesOf(writing - 1) : before, ValuesOf(writing)), "");
        generation = writing + 1;
        PrfSetUserProfilePath(nullptr);
    }
    std::printf("killed writers: %lu kills, %lu of them before the write had finished\n",
                static_cast<unsigned long>(kills), static_cast<unsigned long>(killedWhileWriting));
    std::remove(profile.c_str());
}

}  // namespace
