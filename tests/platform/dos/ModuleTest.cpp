// Modules: loading by name on the module path, counted loads, exports by ordinal and by name, and what
// the loader says about an address.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos.h"
#include "platform/dos_standins.h"

namespace {

using AddFn = int (*)(int, int);
using AnswerFn = int (*)();

// Gives each test one counted load of DosTestMod in hmod and frees that load afterwards. A test
// that frees hmod itself has to load the module again before it ends.
class DosModules : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loader writes the name it failed on into failName, so the message shows what was
        // missing. A failed assertion here skips the test body.
        ASSERT_EQ(DosLoadModule(failName, sizeof failName, "DosTestMod", &hmod), NO_ERROR) << failName;
    }
    void TearDown() override { DosFreeModule(hmod); }
    char failName[260] = "";
    HMODULE hmod = NULLHANDLE;
};

TEST_F(DosModules, OrdinalsComeFromTheExportTable) {
    PFN entry = nullptr;
    ASSERT_EQ(DosQueryProcAddr(hmod, 1, nullptr, &entry), NO_ERROR);
    // PFN says nothing about parameters, so each cast has to match the real function: two ints for
    // ordinal 1, none for ordinal 7.
    EXPECT_EQ(reinterpret_cast<AddFn>(entry)(2, 3), 5);
    ASSERT_EQ(DosQueryProcAddr(hmod, 7, nullptr, &entry), NO_ERROR);
    EXPECT_EQ(reinterpret_cast<AnswerFn>(entry)(), 42);
    // Ordinals may have gaps: 2 lies between two valid ones and is still refused.
    EXPECT_EQ(DosQueryProcAddr(hmod, 2, nullptr, &entry), ERROR_INVALID_ORDINAL);
}

int StandInAdd(int a, int b) {
    return a * b;
}

// A host's stand-in answers for the ordinal from then on; the module's own entry stays reachable.
TEST_F(DosModules, AStandInAnswersForItsOrdinalUntilItIsTakenBack) {
    platform::dos::SetExportStandIn("DosTestMod", 1, reinterpret_cast<PFN>(&StandInAdd));
    PFN entry = nullptr;
    ASSERT_EQ(DosQueryProcAddr(hmod, 1, nullptr, &entry), NO_ERROR);
    EXPECT_EQ(reinterpret_cast<AddFn>(entry)(3, 4), 12);
    EXPECT_EQ(reinterpret_cast<AddFn>(platform::dos::ModuleOwnExport(hmod, 1))(3, 4), 7);
    ASSERT_EQ(DosQueryProcAddr(hmod, 7, nullptr, &entry), NO_ERROR);
    EXPECT_EQ(reinterpret_cast<AnswerFn>(entry)(), 42) << "another ordinal of the module";

    platform::dos::SetExportStandIn("DosTestMod", 1, nullptr);
    ASSERT_EQ(DosQueryProcAddr(hmod, 1, nullptr, &entry), NO_ERROR);
    EXPECT_EQ(reinterpret_cast<AddFn>(entry)(3, 4), 7);
}

TEST_F(DosModules, ByNameGivesTheSameEntry) {
    PFN byOrdinal = nullptr;
    PFN byName = nullptr;
    DosQueryProcAddr(hmod, 1, nullptr, &byOrdinal);
    // Ordinal 0 asks for a lookup by name.
    ASSERT_EQ(DosQueryProcAddr(hmod, 0, "TestAdd", &byName), NO_ERROR);
    EXPECT_EQ(byName, byOrdinal);
    EXPECT_EQ(DosQueryProcAddr(hmod, 0, "NoSuchExport", &byName), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(DosQueryProcAddr(hmod + 1000, 1, nullptr, &byName), ERROR_INVALID_HANDLE);
}

TEST_F(DosModules, ModuleWithoutATableHasNoOrdinalsEvenIfItNeedsOneThatHas) {
    HMODULE user = NULLHANDLE;
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "dostestuser", &user), NO_ERROR) << failName;
    PFN entry = nullptr;
    // The lookup must stay within the module asked for and not find ordinal 1 in the one it
    // depends on.
    EXPECT_EQ(DosQueryProcAddr(user, 1, nullptr, &entry), ERROR_INVALID_ORDINAL);
    ASSERT_EQ(DosQueryProcAddr(user, 0, "TestAddTwice", &entry), NO_ERROR);
    // The second number is added twice: 1 + 2 + 2 = 5.
    EXPECT_EQ(reinterpret_cast<AddFn>(entry)(1, 2), 5);
    DosFreeModule(user);
}

TEST_F(DosModules, LoadsAreCountedUnderOneHandle) {
    HMODULE again = NULLHANDLE;
    // Another spelling of the name finds the module already loaded and raises its count to two, so
    // two frees are needed.
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "DOSTESTMOD", &again), NO_ERROR);
    EXPECT_EQ(again, hmod);
    EXPECT_EQ(DosFreeModule(again), NO_ERROR);
    PFN entry = nullptr;
    EXPECT_EQ(DosQueryProcAddr(hmod, 1, nullptr, &entry), NO_ERROR) << "one load is left";
    EXPECT_EQ(DosFreeModule(hmod), NO_ERROR);
    EXPECT_EQ(DosFreeModule(hmod), ERROR_INVALID_HANDLE);
    // Replaces the load freed above, so that TearDown has one to free.
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "DosTestMod", &hmod), NO_ERROR);
}

TEST_F(DosModules, MissingModuleFillsTheFailureName) {
    // A value no load has set, so the last check can tell that a failed load leaves it alone.
    HMODULE missing = 77;
    EXPECT_EQ(DosLoadModule(failName, sizeof failName, "NoSuchModule", &missing), ERROR_MOD_NOT_FOUND);
    EXPECT_STREQ(failName, "NoSuchModule");
    EXPECT_EQ(missing, 77u);
}

// Puts `folders` in front of the module path for one test.
class ModulePathInFront {
  public:
    // Keeps a copy of the old value, since setenv may invalidate the text getenv returned.
    explicit ModulePathInFront(const std::string& folders) : saved_(std::getenv("DRAVLEN_MODULE_PATH")) {
        setenv("DRAVLEN_MODULE_PATH", (folders + ":" + saved_).c_str(), 1);
    }
    ~ModulePathInFront() { setenv("DRAVLEN_MODULE_PATH", saved_.c_str(), 1); }

  private:
    std::string saved_;
};

TEST_F(DosModules, SearchesEachFolderOfTheModulePathInOrder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dostestXXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
    // folder points into pattern.
    char* folder = mkdtemp(pattern.data());
    ASSERT_NE(folder, nullptr);
    const std::string garbage = std::string(folder) + "/libdostestmod.so";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(garbage) << "not a module";
    {
        // The missing folder and the empty entry between the colons are passed over. The garbage
        // file is the first match, and its format error ends the search although a good module
        // lies further on.
        ModulePathInFront path(std::string("/no/such/folder::") + folder);
        HMODULE shadowed = NULLHANDLE;
        EXPECT_EQ(DosLoadModule(failName, sizeof failName, "DosTestMod", &shadowed), ERROR_BAD_EXE_FORMAT);
        EXPECT_STREQ(failName, garbage.c_str());
    }
    {
        // Here the first match is the real module, so the load returns the handle already held.
        ModulePathInFront path("/no/such/folder");
        HMODULE found = NULLHANDLE;
        EXPECT_EQ(DosLoadModule(failName, sizeof failName, "DosTestMod", &found), NO_ERROR);
        EXPECT_EQ(found, hmod);
        DosFreeModule(found);
    }
    std::remove(garbage.c_str());
    rmdir(folder);
}

TEST_F(DosModules, RelativeFoldersOfTheModulePathAreIgnored) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dostestXXXXXX").string();
    char* folder = mkdtemp(pattern.data());
    ASSERT_NE(folder, nullptr);
    const std::filesystem::path planted = std::filesystem::path(folder) / "sub" / "libdostestmod.so";
    std::filesystem::create_directory(planted.parent_path());
    std::ofstream(planted) << "not a module";
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (const char* relative : {"sub", "./sub", "sub/"}) {
        SCOPED_TRACE(relative);
        ModulePathInFront path(relative);
        HMODULE found = NULLHANDLE;
        EXPECT_EQ(DosLoadModule(failName, sizeof failName, "DosTestMod", &found), NO_ERROR);
        EXPECT_EQ(found, hmod) << "the module of the working folder was not taken";
        DosFreeModule(found);
    }
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(folder);
}

TEST_F(DosModules, ModuleNameIsTheFilePath) {
    char name[260];
    ASSERT_EQ(DosQueryModuleName(hmod, sizeof name, name), NO_ERROR);
    EXPECT_TRUE(std::string(name).ends_with("/libdostestmod.so")) << name;
    char tiny[4];
    // Four bytes cannot hold the path, which gives an error rather than a shortened name.
    EXPECT_EQ(DosQueryModuleName(hmod, sizeof tiny, tiny), ERROR_BAD_LENGTH);
    HMODULE found = NULLHANDLE;
    ASSERT_EQ(DosQueryModuleHandle("DosTestMod", &found), NO_ERROR);
    EXPECT_EQ(found, hmod);
}

TEST_F(DosModules, ModFromEipNamesTheModuleSegmentAndOffset) {
    PFN entry = nullptr;
    DosQueryProcAddr(hmod, 1, nullptr, &entry);
    const auto address = reinterpret_cast<char*>(entry);
    HMODULE owner = NULLHANDLE;
    ULONG object = 99, offset = 0, objectNext = 99, offsetNext = 0;
    char name[260] = "";
    ASSERT_EQ(DosQueryModFromEIP(&owner, &object, sizeof name, name, &offset, address), NO_ERROR);
    // Unlike DosQueryModuleName, this gives the bare module name in capitals.
    EXPECT_STREQ(name, "DOSTESTMOD");
    EXPECT_EQ(owner, hmod);
    // Four bytes further on lies in the same object, with the offset larger by exactly 4.
    ASSERT_EQ(DosQueryModFromEIP(&owner, &objectNext, sizeof name, name, &offsetNext, address + 4), NO_ERROR);
    EXPECT_EQ(objectNext, object);
    EXPECT_EQ(offsetNext, offset + 4);
    // Address 16 lies in no module.
    EXPECT_EQ(DosQueryModFromEIP(&owner, &object, sizeof name, name, &offset, reinterpret_cast<PVOID>(16)),
              ERROR_INVALID_ADDRESS);
}

}  // namespace
