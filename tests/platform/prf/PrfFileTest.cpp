// Where the profile file lives, and what happens to a file that is not a profile.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TempProfile.h"
#include "platform/prf.h"
#include "platform/prf_host.h"

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

bool WriteAndReadBack() {
    const ULONG written = 0x0BADF00D;
    if (!PrfWriteProfileData(HINI_USERPROFILE, "Dravlen_KVW", "clrIndicator", &written, sizeof written)) {
        return false;
    }
    ULONG read = 0;
    ULONG count = sizeof read;
    return PrfQueryProfileData(HINI_USERPROFILE, "Dravlen_KVW", "clrIndicator", &read, &count) &&
           count == sizeof read && read == written;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> MovedAside(const fs::path& profile) {
    std::vector<fs::path> found;
    const std::string prefix = profile.filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(profile.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

// --- location ---

struct Location {
    const char* name;
    std::function<fs::path(const fs::path& folder)>
        choose;  // sets the location up, returns the expected file
};

const Location kLocations[] = {
    {"HostSettingFirst",
     [](const fs::path& folder) {
         setenv("DRAVLEN_PROFILE", (folder / "env.db").c_str(), 1);
         PrfSetUserProfilePath((folder / "host" / "deep" / "profile.db").c_str());
         return folder / "host" / "deep" / "profile.db";
     }},
    {"EnvironmentVariable",
     [](const fs::path& folder) {
         setenv("DRAVLEN_PROFILE", (folder / "env" / "profile.db").c_str(), 1);
         return folder / "env" / "profile.db";
     }},
    {"XdgConfigHome",
     [](const fs::path& folder) {
         setenv("XDG_CONFIG_HOME", (folder / "xdg").c_str(), 1);
         return folder / "xdg" / "dravlen" / "user-profile.db";
     }},
    {"HomeConfigFolder",
     [](const fs::path& folder) {
         setenv("HOME", folder.c_str(), 1);
         return folder / ".config" / "dravlen" / "user-profile.db";
     }},
};
void PrintTo(const Location& location, std::ostream* out) {
    *out << location.name;
}

class PrfLocation : public TempProfile, public ::testing::WithParamInterface<Location> {
  protected:
    ScopedEnv profile_{"DRAVLEN_PROFILE", std::nullopt};
    ScopedEnv xdg_{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv home_{"HOME", std::nullopt};
};

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A new profile and the folders made for it are the user's alone, whatever the umask lets through.
TEST_P(PrfLocation, ProfileIsCreatedWithItsFoldersForTheUserAlone) {
    const mode_t savedMask = umask(022);
    PrfSetUserProfilePath(nullptr);
    const fs::path expected = GetParam().choose(folder());
    ASSERT_TRUE(WriteAndReadBack());
    umask(savedMask);
    EXPECT_TRUE(fs::is_regular_file(expected)) << expected;
    EXPECT_EQ(ModeOf(expected), 0600u) << expected;
    for (fs::path made = expected.parent_path(); made != folder(); made = made.parent_path())
        EXPECT_EQ(ModeOf(made), 0700u) << made;
}

INSTANTIATE_TEST_SUITE_P(Settings, PrfLocation, ::testing::ValuesIn(kLocations),
                         [](const auto& info) { return std::string(info.param.name); });

// --- files that are not profiles ---

void CreateDatabase(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

struct NotAProfile {
    const char* name;
    std::function<void(const fs::path&)> create;
};

const NotAProfile kNotProfiles[] = {
    {"Garbage",
     [](const fs::path& path) {
         std::ofstream out(path, std::ios::binary);
         for (int i = 0; i < 5000; ++i) out.put(static_cast<char>(i * 31 + 7));
     }},
    {"DatabaseOfAnotherProgram",
     [](const fs::path& path) { CreateDatabase(path, "CREATE TABLE notes (id INTEGER, text TEXT)"); }},
    {"ProfileTableOfAnotherShape",
     [](const fs::path& path) {
         CreateDatabase(path,
                        "CREATE TABLE profile (application TEXT, value BLOB); "
                        "INSERT INTO profile VALUES ('Dravlen_KVW', x'01020304')");
     }},
};
void PrintTo(const NotAProfile& file, std::ostream* out) {
    *out << file.name;
}

class PrfDamagedFile : public TempProfile, public ::testing::WithParamInterface<NotAProfile> {};

TEST_P(PrfDamagedFile, IsMovedAsideAndANewProfileStarts) {
    GetParam().create(path());
    const std::string original = Contents(path());
    ASSERT_FALSE(original.empty());

    ASSERT_TRUE(WriteAndReadBack());

    const std::vector<fs::path> moved = MovedAside(path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(Contents(moved[0]), original);
    // The host learns where the file went, to tell the user.
    const platform::prf::ProfileOpening opening = platform::prf::OpenUserProfile();
    EXPECT_TRUE(opening.opened);
    EXPECT_EQ(opening.path, path().string());
    EXPECT_EQ(opening.movedAsideTo, moved[0].string());

    CloseProfile();
    EXPECT_TRUE(WriteAndReadBack());
    EXPECT_EQ(MovedAside(path()).size(), 1u) << "the new profile was taken for a damaged one";
}

INSTANTIATE_TEST_SUITE_P(Files, PrfDamagedFile, ::testing::ValuesIn(kNotProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
