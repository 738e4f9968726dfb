// The user profile's hot path: reading a 4-byte setting, as every settings owner does at construction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prf.h"

namespace {

// A profile in a temporary folder of its own, removed when the program ends.
class BenchProfileFolder {
  public:
    BenchProfileFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prf-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~BenchProfileFolder() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path Profile() const { return folder_ / "user-profile.db"; }

  private:
    std::filesystem::path folder_;
};

const BenchProfileFolder& Folder() {
    static BenchProfileFolder folder;
    return folder;
}

void BM_PrfQueryProfileData_FourByteKey(benchmark::State& state) {
    PrfSetUserProfilePath(Folder().Profile().c_str());
    const ULONG stored = 2;
    if (!PrfWriteProfileData(HINI_USERPROFILE, "Dravlen_KVW", "taskListLocation", &stored, sizeof stored)) {
        state.SkipWithError("the profile cannot be written");
        return;
    }
    for (auto _ : state) {
        ULONG value = 0;
        ULONG count = sizeof value;
        benchmark::DoNotOptimize(
            PrfQueryProfileData(HINI_USERPROFILE, "Dravlen_KVW", "taskListLocation", &value, &count));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_PrfQueryProfileData_FourByteKey);

}  // namespace
