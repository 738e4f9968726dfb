// The folder of the named semaphores' files under the temporary folder (no XDG_RUNTIME_DIR): made for the
// user alone, and refused when another user could have planted a link or a file there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "platform/dos.h"

namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "\\SEM32\\HOSTILE";
constexpr char kFileName[] = "%5CSEM32%5CHOSTILE";  // the name's file, as the platform spells it
constexpr char kPrecious[] = "the victim's own data";

std::optional<std::string> Saved(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* variable, const std::optional<std::string>& value) {
    if (value) {
        setenv(variable, value->c_str(), 1);
    } else {
        unsetenv(variable);
    }
}

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class NamedSemFolder : public testing::Test {
  public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "semfolderXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        setenv("TMPDIR", root_.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        std::ofstream(Victim()) << kPrecious;
    }
    void TearDown() override {
        Restore("TMPDIR", tmpdir_);
        Restore("XDG_RUNTIME_DIR", runtime_);
        fs::remove_all(root_);
    }
    fs::path UserFolder() const { return root_ / ("dravlen-" + std::to_string(getuid())); }
    fs::path Victim() const { return root_ / "victim"; }
    std::string VictimText() const {
        std::ifstream in(Victim());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Makes `path` as a folder of `mode` (not subject to the umask).
    static void MakeFolder(const fs::path& path, mode_t mode) {
        fs::create_directory(path);
        chmod(path.c_str(), mode);
    }

    fs::path root_;

  private:
    std::optional<std::string> tmpdir_ = Saved("TMPDIR");
    std::optional<std::string> runtime_ = Saved("XDG_RUNTIME_DIR");
};

TEST_F(NamedSemFolder, AMissingFolderIsMadeForTheUserAlone) {
    HEV hev = NULLHANDLE;
    ASSERT_EQ(DosCreateEventSem(kName, &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
    EXPECT_EQ(ModeOf(UserFolder()), 0700u);
    EXPECT_EQ(ModeOf(UserFolder() / "dravlen-sem"), 0700u);
    EXPECT_EQ(ModeOf(UserFolder() / "dravlen-sem" / kFileName), 0600u);
    DosCloseEventSem(hev);
}

TEST_F(NamedSemFolder, AFolderAnotherUserCouldHavePreparedIsRefused) {
    struct Case {
        const char* what;
        std::function<void(NamedSemFolder&)> prepare;
    };
    const Case cases[] = {
        {"folders open to everyone, the name a link to the victim",
         [](NamedSemFolder& t) {
             MakeFolder(t.UserFolder(), 0777);
             MakeFolder(t.UserFolder() / "dravlen-sem", 0777);
             fs::create_symlink(t.Victim(), t.UserFolder() / "dravlen-sem" / kFileName);
         }},
        {"private folders, the name a link to the victim",
         [](NamedSemFolder& t) {
             MakeFolder(t.UserFolder(), 0700);
             MakeFolder(t.UserFolder() / "dravlen-sem", 0700);
             fs::create_symlink(t.Victim(), t.UserFolder() / "dravlen-sem" / kFileName);
         }},
        {"private folders, the name a second link of the victim's file",
         [](NamedSemFolder& t) {
             MakeFolder(t.UserFolder(), 0700);
             MakeFolder(t.UserFolder() / "dravlen-sem", 0700);
             fs::create_hard_link(t.Victim(), t.UserFolder() / "dravlen-sem" / kFileName);
         }},
        {"the user's folder a link to a private folder elsewhere",
         [](NamedSemFolder& t) {
             MakeFolder(t.root_ / "elsewhere", 0700);
             MakeFolder(t.root_ / "elsewhere" / "dravlen-sem", 0700);
             fs::create_symlink(t.Victim(), t.root_ / "elsewhere" / "dravlen-sem" / kFileName);
             fs::create_directory_symlink(t.root_ / "elsewhere", t.UserFolder());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(*this);
        HEV hev = NULLHANDLE;
        EXPECT_EQ(DosCreateEventSem(kName, &hev, DC_SEM_SHARED, FALSE), ERROR_ACCESS_DENIED);
        EXPECT_EQ(DosOpenEventSem(kName, &hev), ERROR_ACCESS_DENIED);
        EXPECT_EQ(VictimText(), kPrecious) << "the victim's file is untouched";
        fs::remove_all(UserFolder());
        fs::remove_all(root_ / "elsewhere");
    }
}

}  // namespace
