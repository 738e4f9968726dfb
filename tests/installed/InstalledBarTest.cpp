// The installed bar, run as a user runs it: bin/dravlen of the installed tree named by
// DRAVLEN_INSTALLED_ROOT (no module path set: it finds its modules beside itself), under Xvfb with openbox
// and two real clients. The bar shows at the bottom edge with one button per client, `dravlen --settings`
// opens its notebook and `dravlen --quit` ends it with the profile written.
#include <gtest/gtest.h>

// Xlib's macros clash with GoogleTest's names: they come after.
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BarOnScreen.h"
#include "ChildProcess.h"
#include "TestClient.h"
#include "WindowManagerSession.h"

namespace {

class InstalledBar : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* root = std::getenv("DRAVLEN_INSTALLED_ROOT");
        if (root == nullptr || *root == '\0')
            GTEST_SKIP() << "DRAVLEN_INSTALLED_ROOT names no installed tree";
        program_ = std::filesystem::path(root) / "bin" / "dravlen";
        ASSERT_TRUE(std::filesystem::exists(program_)) << program_;
        if (!session_.Started()) GTEST_SKIP() << session_.Why();
        folder_ = std::filesystem::temp_directory_path() / ("dravlen-installed-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "runtime");
        std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + session_.DisplayName(), "XDG_CONFIG_HOME=" + (folder_ / "config").string(),
                "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string(),
                "DRAVLEN_MODULE_PATH=", "DRAVLEN_PROFILE="};
    }
    std::filesystem::path Profile() const { return folder_ / "config" / "dravlen" / "user-profile.db"; }
    Display* Peer() const { return session_.Peer(); }

    int Command(const std::string& option) const {
        ChildProcess command(program_, {option}, Environment());
        const std::string output = command.ReadToEnd();
        const int status = command.Wait();
        EXPECT_EQ(status, 0) << option << ": " << output;
        return status;
    }

    std::filesystem::path program_;
    std::filesystem::path folder_;
    WindowManagerSession session_;
};

TEST_F(InstalledBar, ShowsAButtonPerClientOpensItsSettingsAndQuitsInOrder) {
    TestClient first(session_.DisplayName(), "First program");
    TestClient second(session_.DisplayName(), "Second program");
    ASSERT_TRUE(session_.WaitFor([&] { return session_.ClientList().size() == 2; }));
    ChildProcess bar(program_, {}, Environment());
    ASSERT_TRUE(bar.ReadLineWith("the task bar of this X display", 30000))
        << "the installed bar did not start";

    const int width = DisplayWidth(Peer(), DefaultScreen(Peer()));
    const int bottom = DisplayHeight(Peer(), DefaultScreen(Peer())) - 1;
    std::optional<ScreenArea> shown;
    ASSERT_TRUE(session_.WaitFor([&] {
        MovePointer(Peer(), width / 2, bottom - 1);
        MovePointer(Peer(), width / 2, bottom);
        return (shown = PanelAt(Peer(), width / 2, bottom)).has_value();
    })) << "no bar along the bottom edge";
    const int middle = shown->y + shown->height / 2;
    EXPECT_TRUE(DrawnAt(Peer(), kFirstButtonCentre, middle));
    EXPECT_TRUE(DrawnAt(Peer(), kFirstButtonCentre + kButtonPitch, middle));
    EXPECT_FALSE(DrawnAt(Peer(), kFirstButtonCentre + 2 * kButtonPitch, middle)) << "a third button";

    Command("--settings");
    EXPECT_TRUE(session_.WaitFor([&] { return WindowNamed(Peer(), "Dravlen - Settings"); }))
        << "--settings opened no notebook";
    Command("--quit");
    const std::string rest = bar.ReadToEnd();
    EXPECT_EQ(bar.Wait(), 0) << rest;
    EXPECT_NE(rest.find("shutting down: asked to stop"), std::string::npos) << rest;
    EXPECT_TRUE(ProfileHoldsBarSettings(Profile())) << "the bar's settings were not written";
}

}  // namespace
