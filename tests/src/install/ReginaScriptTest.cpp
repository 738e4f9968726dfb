// DRAVINST in the `regina` program, as an installation script uses it: scripts of scripts/ run as
// processes of their own, with the package found through the dynamic loader's search path; on an X display,
// with release 2.0 running as an X client of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PrivateRuntimeFolder.h"
#include "WindowManagerSession.h"

namespace {

std::string FolderOf(const std::string& file) {
    return file.substr(0, file.rfind('/'));
}

// libdravinst.so is found in `moduleFolder` through LD_LIBRARY_PATH; a sanitized build needs its runtime
// loaded first in `regina`, which is not built with it (and whose own memory is not ours to check).
std::vector<std::string> ReginaEnvironment(const std::string& moduleFolder,
                                           const std::vector<std::string>& more = {}) {
    std::vector<std::string> environment{"LD_LIBRARY_PATH=" + moduleFolder};
    environment.insert(environment.end(), more.begin(), more.end());
    if (std::string(SANITIZER_RUNTIME).empty()) return environment;
    environment.push_back("LD_PRELOAD=" SANITIZER_RUNTIME);
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    return environment;
}

class DravinstRegina : public ::testing::Test {
  protected:
    static std::string Run(const std::string& script,
                           const std::string& moduleFolder = FolderOf(DRAVINST_MODULE),
                           const std::vector<std::string>& environment = {}) {
        ChildProcess regina(REGINA_PROGRAM, {script}, ReginaEnvironment(moduleFolder, environment));
        return regina.ReadToEnd();
    }
    static std::string RunTestScript(const char* name) { return Run(std::string(REXX_SCRIPTS) + "/" + name); }

    PrivateRuntimeFolder runtime_;
};

TEST_F(DravinstRegina, LoadsTwiceAnswersAndDropsEveryName) {
    EXPECT_EQ(
        RunTestScript("functions.rexx"),
        "first load []\n"
        "second load []\n"
        "version 2.62\n"
        "registered [dravlenLoadFuncs dravlenVersion dravlenIs20Running dravlenClose20 dravlenDropFuncs]\n"
        "close20 0\n"
        "drop []\n"
        "registered []\n");
}

TEST_F(DravinstRegina, EveryFunctionCalledWithOneArgumentRaisesError40) {
    EXPECT_EQ(RunTestScript("arguments.rexx"),
              "dravlenLoadFuncs error 40\n"
              "dravlenVersion error 40\n"
              "dravlenIs20Running error 40\n"
              "dravlenClose20 error 40\n"
              "dravlenDropFuncs error 40\n"
              "still registered: 1\n");
}

TEST_F(DravinstRegina, Is20RunningAnswersZeroAndLeavesNoSemaphoreBehind) {
    EXPECT_EQ(RunTestScript("is20running.rexx"), "0 0\n");
}

TEST_F(DravinstRegina, Is20RunningAnswersOneWhileAnotherProcessHoldsTheSemaphore) {
    ChildProcess standIn(RELEASE20_PROGRAM, {});
    ASSERT_EQ(standIn.ReadLine(), "running");
    EXPECT_EQ(RunTestScript("is20running.rexx"), "1 1\n");

    standIn.Kill();
    EXPECT_EQ(RunTestScript("is20running.rexx"), "0 0\n") << "the semaphore outlived its process";
}

TEST_F(DravinstRegina, InstallationScriptTellsTheReleaseWithNoEarlierReleaseRunning) {
    EXPECT_EQ(Run(INSTALL_SCRIPT),
              "Installing Dravlen 2.62\n"
              "No earlier release of Dravlen is running.\n");
}

TEST_F(DravinstRegina, ModuleWhosePathDoesNotFitRefusesEveryCall) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("dravinst-long-" + std::to_string(getpid()));
    const fs::path folder = base / std::string(120, 'a') / std::string(120, 'b') / std::string(40, 'c');
    ASSERT_GT(folder.string().size() + sizeof "/libdravinst.so", 260u);
    fs::create_directories(folder);
    fs::copy_file(DRAVINST_MODULE, folder / "libdravinst.so");

    EXPECT_EQ(Run(std::string(REXX_SCRIPTS) + "/refused.rexx", folder.string()),
              "DRAVINST: the path of the module cannot be determined; the module is not loaded\n"
              "error 40\n"
              "registered: 0\n");
    fs::remove_all(base);
}

// Release 2.0 as an X client of its own, and the installation script in a standalone `regina` that joins
// the display through DRAVLEN_DISPLAY.
class DravinstOnADisplay : public DravinstRegina {
  protected:
    void SetUp() override {
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
    }

    WindowManagerSession session_;
};

TEST_F(DravinstOnADisplay, InstallationScriptClosesRelease20RunningAsAnXClient) {
    ChildProcess standIn(RELEASE20_PROGRAM, {"--native"}, {"DISPLAY=" + session_.DisplayName()});
    ASSERT_EQ(standIn.ReadLine(), "running");
    ASSERT_TRUE(session_.WaitFor([&] { return session_.ManagesClientOfClass("Dravlen_KVW"); }));
    EXPECT_EQ(RunTestScript("is20running.rexx"), "1 1\n");

    EXPECT_EQ(Run(INSTALL_SCRIPT, FolderOf(DRAVINST_MODULE), {"DRAVLEN_DISPLAY=" + session_.DisplayName()}),
              "Installing Dravlen 2.62\n"
              "Dravlen 2.0 is running; asking it to close.\n"
              "Dravlen 2.0 has been closed.\n");
    EXPECT_EQ(standIn.Wait(), 0) << "release 2.0 ended through its window";
    EXPECT_EQ(RunTestScript("is20running.rexx"), "0 0\n") << "its semaphore is free";
}

}  // namespace
