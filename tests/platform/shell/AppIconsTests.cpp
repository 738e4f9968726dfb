// A program's icon file from its application id: the desktop entry's Icon= (a theme name or a file), the
// hicolor theme at the size nearest 32 pixels, the pixmaps folder, the app id itself as the icon's name.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "shell/AppIcons.h"

namespace {

namespace fs = std::filesystem;

class AppIconsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("dravlen-icons-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        user_ = root_ / "user";
        system_ = root_ / "system";
    }
    void TearDown() override { fs::remove_all(root_); }

    static void WriteEntry(const fs::path& folder, const std::string& appId, const std::string& text) {
        fs::create_directories(folder / "applications");
        std::ofstream(folder / "applications" / (appId + ".desktop")) << text;
    }

    static fs::path WritePng(const fs::path& file) {
        fs::create_directories(file.parent_path());
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_surface_write_to_png(image, file.c_str());
        cairo_surface_destroy(image);
        return file;
    }

    std::optional<fs::path> Find(const std::string& appId) const {
        return platform::shell::AppIconFile(appId, {user_, system_});
    }

    fs::path root_, user_, system_;
};

TEST_F(AppIconsTest, TheDesktopEntryNamesTheThemeIconNearestThirtyTwoPixels) {
    WriteEntry(system_, "org.example.Editor", "[Desktop Entry]\nName=Editor\nIcon=accessories-editor\n");
    WritePng(system_ / "icons/hicolor/256x256/apps/accessories-editor.png");
    const fs::path wanted = WritePng(system_ / "icons/hicolor/48x48/apps/accessories-editor.png");
    WritePng(system_ / "icons/hicolor/16x16/apps/accessories-editor.png");
    EXPECT_EQ(Find("org.example.Editor"), wanted);
}

TEST_F(AppIconsTest, LookupCases) {
    WriteEntry(user_, "own", "[Desktop Entry]\nIcon=" + (root_ / "own.png").string() + "\n");
    WritePng(root_ / "own.png");
    WriteEntry(user_, "grouped", "[Desktop Action New]\nIcon=wrong\n[Desktop Entry]\nIcon=right\n");
    WritePng(system_ / "icons/hicolor/32x32/apps/right.png");
    WritePng(system_ / "icons/hicolor/32x32/apps/wrong.png");
    WritePng(system_ / "icons/hicolor/32x32/apps/bare.png");
    WritePng(system_ / "pixmaps/old.png");
    WriteEntry(user_, "shadowed", "[Desktop Entry]\nIcon=right\n");
    WriteEntry(system_, "shadowed", "[Desktop Entry]\nIcon=wrong\n");
    WriteEntry(user_, "svg-only", "[Desktop Entry]\nIcon=" + (root_ / "vector.svg").string() + "\n");
    struct Case {
        const char* appId;
        std::optional<fs::path> file;
    };
    const Case cases[] = {
        {"own", root_ / "own.png"},                                    // Icon= is a file
        {"grouped", system_ / "icons/hicolor/32x32/apps/right.png"},   // only the [Desktop Entry] group
        {"bare", system_ / "icons/hicolor/32x32/apps/bare.png"},       // no entry: the app id names it
        {"old", system_ / "pixmaps/old.png"},                          // the pixmaps folder last
        {"shadowed", system_ / "icons/hicolor/32x32/apps/right.png"},  // the user's entry first
        {"svg-only", std::nullopt},                                    // no image cairo reads
        {"missing", std::nullopt},
        {"", std::nullopt},
        {"../escape", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId);
        EXPECT_EQ(Find(c.appId), c.file);
    }
}

}  // namespace
