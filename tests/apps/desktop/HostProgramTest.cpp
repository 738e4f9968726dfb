// dravlen-desktop as a program: what it says and how it ends for good and bad command lines and profiles.
#include <gtest/gtest.h>

#include <fstream>

#include "ChildProcess.h"
#include "HostRun.h"
#include "XWindowClose.h"
#include "XvfbServer.h"

namespace {

// The program's exit codes, repeated here as numbers so that a change in the program shows up as a
// failure: 1 when it cannot start, 2 for a bad command line.
constexpr int kExitCannotStart = 1;
constexpr int kExitUsage = 2;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a host is started.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

struct ExitCase {
    std::vector<std::string> arguments;
    int exitCode;
    const char* outputMentions;
};

// Asking for help or the version is a success and ends with 0; a bad option or a bad value ends
// with kExitUsage.
TEST(HostProgram, CommandLinesEndWithTheirExitCodes) {
    const HostRun run("exit-codes");
    const ExitCase cases[] = {
        {{"--help"}, 0, "Usage: dravlen-desktop [OPTION]..."},
        {{"--version"}, 0, "dravlen-desktop 2.62"},
        {{"--no-such-option"}, kExitUsage, "unknown option '--no-such-option'"},
        {{"--screen=tiny"}, kExitUsage, "Try 'dravlen-desktop --help'"},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const HostRunResult result = run.Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.output.find(c.outputMentions), std::string::npos) << result.output;
    }
}

TEST(HostProgram, AProfileThatCannotBeOpenedIsNamedAndLeftAlone) {
    const HostRun run("profile-unusable");
    const std::filesystem::path notAFolder = run.Folder() / "plain-file";
    Write(notAFolder, "keep me");
    const std::filesystem::path folderAsProfile = run.Folder() / "a-folder";
    std::filesystem::create_directory(folderAsProfile);
    // Two paths that cannot become a database: one lies beneath a plain file, the other is itself
    // a folder.
    for (const std::filesystem::path& profile : {notAFolder / "profile.db", folderAsProfile}) {
        SCOPED_TRACE(profile);
        const HostRunResult result = run.Run({"--headless", "--profile=" + profile.string()});
        EXPECT_EQ(result.exitCode, kExitCannotStart);
        EXPECT_NE(result.output.find("cannot open the user profile " + profile.string()), std::string::npos)
            << result.output;
    }
    // The refused run must not have replaced the plain file or put anything into the folder.
    EXPECT_EQ(Contents(notAFolder), "keep me");
    EXPECT_TRUE(std::filesystem::is_empty(folderAsProfile));
}

TEST(HostProgram, ADamagedProfileIsKeptAsideAndAFreshOneMade) {
    const HostRun run("profile-damaged");
    const std::filesystem::path profile = run.Folder() / "profile.db";
    Write(profile, "this is not a profile database, but the user may want it back");
    const HostRunResult result = run.Run(
        {"--headless", "--profile=" + profile.string(), "--tour=" + (run.Folder() / "tour").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(profile.string() + " was not a valid user profile: it is kept as"),
              std::string::npos)
        << result.output;
    // The end of the kept file's name is not known here, so the folder is searched by prefix.
    // Exactly one copy must exist, with the old bytes unchanged.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.Folder())) {
        if (entry.path().filename().string().starts_with("profile.db.damaged-")) {
            ++kept;
            EXPECT_EQ(Contents(entry.path()),
                      "this is not a profile database, but the user may want it back");
        }
    }
    EXPECT_EQ(kept, 1);
    // An SQLite 3 database file begins with this text, so finding it at the original path shows
    // that a new database took the damaged file's place.
    EXPECT_NE(Contents(profile).find("SQLite format 3"), std::string::npos) << "no fresh profile was made";
}

TEST(HostProgram, WithoutADisplayTheWindowIsRefusedClearly) {
    const HostRun run("no-display");
    // HostRun sets DISPLAY to an empty value, so this holds even when the tests are started from a
    // desktop with a display of its own.
    const HostRunResult result = run.Run({"--window"});
    EXPECT_EQ(result.exitCode, kExitCannotStart);
    EXPECT_NE(result.output.find("cannot open the X display"), std::string::npos) << result.output;
}

TEST(HostProgram, TheEmbeddedInterpreterClosesRelease20OnTheSameDesktop) {
    const HostRun run("rexx-close20");
    // INSTALL_SCRIPT is a string literal joined to the option at compile time. The script's
    // messages are expected in the host's own output, next to the host's report of how the script
    // ended.
    const HostRunResult result = run.Run({"--headless", "--release20", "--rexx=" INSTALL_SCRIPT,
                                          "--tour=" + (run.Folder() / "tour").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Dravlen 2.0 has been closed."), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("install.rexx ended with 0"), std::string::npos) << result.output;
}

TEST(HostProgram, AMissingRexxScriptIsNamed) {
    const HostRun run("rexx-missing");
    const std::string script = (run.Folder() / "absent.rexx").string();
    const HostRunResult result =
        run.Run({"--headless", "--rexx=" + script, "--tour=" + (run.Folder() / "tour").string()});
    // Only the message is checked here, with the full path of the script; the exit code is left
    // open.
    EXPECT_NE(result.output.find("the REXX script " + script + " does not exist"), std::string::npos)
        << result.output;
}

TEST(HostProgram, ClosingTheWindowEndsTheDesktopInOrder) {
    XvfbServer xvfb;
    if (!xvfb.Started()) GTEST_SKIP() << "Xvfb could not be started";
    const HostRun run("window-close");
    ChildProcess host(DESKTOP_PROGRAM, {"--window"}, run.Environment({"DISPLAY=" + xvfb.Display()}));
    ASSERT_TRUE(host.ReadLineWith("showing the desktop in an X window")) << "the window was not shown";
    ASSERT_TRUE(CloseTopLevelWindow(xvfb.Display(), "Dravlen desktop"));
    const std::string rest = host.ReadToEnd();
    EXPECT_NE(rest.find("shutting down: the window was closed"), std::string::npos) << rest;
    EXPECT_EQ(host.Wait(), 0) << rest;
}
