// The profile shared with other processes: readers during commits, a writer killed in mid-write.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempProfile.h"
#include "platform/prf.h"

namespace {

constexpr PCSZ kApp = "Dravlen_KVW";
constexpr PCSZ kKey = "Counter";

// Value number n: a run of 64-bit words that all hold n, its length depending on n, so that a value
// pieced together from two commits is seen at once: a wrong length or a word that differs.
struct CounterValue {
    std::size_t baseWords;
    std::size_t spreadWords;

    std::size_t WordsOf(std::uint64_t n) const { return baseWords + (n * 7919) % spreadWords; }
    std::size_t MaxBytes() const { return (baseWords + spreadWords) * sizeof(std::uint64_t); }

    bool Write(std::uint64_t n) const {
        const std::vector<std::uint64_t> words(WordsOf(n), n);
        return PrfWriteProfileData(HINI_USERPROFILE, kApp, kKey, words.data(),
                                   static_cast<ULONG>(words.size() * sizeof(std::uint64_t)));
    }

    // Reads the value; false when it cannot be read or is not whole. `n` gets its number.
    bool ReadWhole(std::uint64_t& n) const {
        std::vector<std::uint64_t> words(MaxBytes() / sizeof(std::uint64_t));
        ULONG count = static_cast<ULONG>(MaxBytes());
        if (!PrfQueryProfileData(HINI_USERPROFILE, kApp, kKey, words.data(), &count)) return false;
        n = words[0];
        if (count != WordsOf(n) * sizeof(std::uint64_t)) return false;
        for (std::size_t i = 0; i < WordsOf(n); ++i) {
            if (words[i] != n) return false;
        }
        return true;
    }
};

// Exit codes of the reader process.
enum ReaderResult { kSawEveryValueWhole = 0, kReadFailed = 10, kTornValue = 11, kWentBack = 12 };

using PrfProcesses = TempProfile;

TEST_F(PrfProcesses, ReaderSeesOnlyWholeValuesDuringCommits) {
    // From under one page to several pages of overflow, so a commit rewrites many pages.
    const CounterValue value{16, 3000};
    constexpr std::uint64_t kCommits = 1000;
    ASSERT_TRUE(value.Write(0));
    CloseProfile();

    NumberPipe ready;
    ChildProcess reader([&] {
        std::uint64_t last = 0;
        for (bool first = true;; first = false) {
            ULONG size = 0;
            if (!PrfQueryProfileSize(HINI_USERPROFILE, kApp, kKey, &size)) return kReadFailed;
            std::uint64_t n = 0;
            if (!value.ReadWhole(n)) return kTornValue;
            if (n < last) return kWentBack;
            last = n;
            if (first) ready.Send(n);
            if (n == kCommits) return kSawEveryValueWhole;
        }
    });
    ASSERT_TRUE(reader.Started());
    std::uint64_t firstSeen = 0;
    ASSERT_TRUE(ready.Receive(firstSeen));

    for (std::uint64_t n = 1; n <= kCommits; ++n) ASSERT_TRUE(value.Write(n));
    EXPECT_EQ(reader.Wait(), kSawEveryValueWhole);
}

TEST_F(PrfProcesses, WritersInSeveralProcessesAllSucceed) {
    constexpr int kWriters = 3;
    constexpr ULONG kWrites = 200;
    CloseProfile();
    std::vector<std::unique_ptr<ChildProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<ChildProcess>([w] {
            const std::string key = "writer" + std::to_string(w);
            for (ULONG i = 1; i <= kWrites; ++i) {
                if (!PrfWriteProfileData(HINI_USERPROFILE, kApp, key.c_str(), &i, sizeof i)) return 1;
                if (!PrfWriteProfileData(HINI_USERPROFILE, kApp, "shared", &i, sizeof i)) return 1;
            }
            return 0;
        }));
    }
    for (auto& writer : writers) EXPECT_EQ(writer->Wait(), 0);
    for (int w = 0; w < kWriters; ++w) {
        ULONG last = 0;
        ULONG count = sizeof last;
        const std::string key = "writer" + std::to_string(w);
        ASSERT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, kApp, key.c_str(), &last, &count));
        EXPECT_EQ(last, kWrites);
    }
}

// How the writer process dies in the middle of its writes.
struct WriterDeath {
    const char* name;
    int rounds;
    // Killed with SIGKILL by the test right after a few commits, while it writes the next value; or killed by
    // the kernel inside a write() of its first commit, which reaches past the writer's file-size limit.
    bool byFileSizeLimit;
};
void PrintTo(const WriterDeath& death, std::ostream* out) {
    *out << death.name;
}

// Smaller than any value the writer commits, larger than the files' first pages.
constexpr rlim_t kWriterFileSizeLimit = 128 << 10;
constexpr std::uint64_t kWriterMaxCommits = 1000;
enum WriterResult { kWriteFailed = 1, kNeverKilled = 2 };

int WriteUntilKilled(const CounterValue& value, std::uint64_t from, bool byFileSizeLimit,
                     NumberPipe& progress) {
    if (byFileSizeLimit) {
        const rlimit noCore{0, 0};
        const rlimit fileSize{kWriterFileSizeLimit, kWriterFileSizeLimit};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
    }
    for (std::uint64_t n = from; n < from + kWriterMaxCommits; ++n) {
        if (!value.Write(n)) return kWriteFailed;
        progress.Send(n);
    }
    return kNeverKilled;
}

class PrfKilledWriter : public TempProfile, public ::testing::WithParamInterface<WriterDeath> {};

TEST_P(PrfKilledWriter, LeavesTheOldOrTheNewValue) {
    const WriterDeath& death = GetParam();
    // Large values, so that a commit takes many writes.
    const CounterValue value{32768, 65536};
    std::uint64_t committed = 0;
    ASSERT_TRUE(value.Write(committed));

    for (int round = 0; round < death.rounds; ++round) {
        CloseProfile();
        NumberPipe progress;
        ChildProcess writer(
            [&] { return WriteUntilKilled(value, committed + 1, death.byFileSizeLimit, progress); });
        ASSERT_TRUE(writer.Started());
        progress.CloseSendEnd();
        if (death.byFileSizeLimit) {
            while (progress.Receive(committed)) {
            }
            ASSERT_EQ(writer.Wait(), 128 + SIGXFSZ);
        } else {
            for (int commits = 0; commits < 3 + round; ++commits) ASSERT_TRUE(progress.Receive(committed));
            writer.Kill();
        }

        std::uint64_t found = 0;
        ASSERT_TRUE(value.ReadWhole(found)) << "round " << round;
        EXPECT_GE(found, committed) << "a reported commit was lost";
        committed = found;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

const WriterDeath kWriterDeaths[] = {
    {"Sigkill", 5, false},
    {"InsideAWrite", 2, true},
};
INSTANTIATE_TEST_SUITE_P(Deaths, PrfKilledWriter, ::testing::ValuesIn(kWriterDeaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
