// The guided tour of the headless desktop: the program runs it, names its folder at the end, and the
// pictures show the desktop with the sample programs (and, with the bar built, the bar at the bottom edge).
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "HostRun.h"
#include "SurfacePixels.h"

using testsupport::SurfacePixel;

namespace {

constexpr LONG kWhite = 0xFFFFFF;
constexpr LONG kBottomRows = 40;

// The tour runs once per process in SetUpTestSuite, and the tests only read what it left in the
// folder. The shared state is static because the suite functions run without a fixture object.
struct TourFixture : ::testing::Test {
    static void SetUpTestSuite() {
        // CTest runs each test of the suite as a process of its own, perhaps at the same time: one folder
        // each.
        run = new HostRun("tour-" + std::to_string(getpid()));
        // Tour() takes its path from run, so run must be assigned before this line.
        result = new HostRunResult(run->Run({"--headless", "--tour=" + Tour().string()}));
    }
    static void TearDownTestSuite() {
        // The folder's path belongs to run, so the folder is removed before run is deleted.
        std::filesystem::remove_all(run->Folder());
        delete result;
        delete run;
    }
    static std::filesystem::path Tour() { return run->Folder() / "tour"; }

    // A missing transcript gives an empty list, not an error; the tests notice it through their
    // own checks on the number of pictures or on the line they look for.
    static std::vector<std::string> TranscriptLines() {
        std::ifstream in(Tour() / "transcript.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Cairo reports an unreadable file through the surface's status and never returns null. The
    // caller destroys the surface.
    static cairo_surface_t* Picture(const char* name) {
        return cairo_image_surface_create_from_png((Tour() / name).c_str());
    }

    static HostRun* run;
    static HostRunResult* result;
};

HostRun* TourFixture::run = nullptr;
HostRunResult* TourFixture::result = nullptr;

// Compares rows 0 to rows - 1, as SurfacePixel numbers them, and stops at the first difference.
// The width comes from a alone, so b must be at least as large.
bool RowsDiffer(cairo_surface_t* a, cairo_surface_t* b, LONG rows) {
    const LONG width = cairo_image_surface_get_width(a);
    for (LONG y = 0; y < rows; ++y)
        for (LONG x = 0; x < width; ++x)
            if (SurfacePixel(a, x, y) != SurfacePixel(b, x, y)) return true;
    return false;
}

}  // namespace

TEST_F(TourFixture, EndsWellAndNamesItsFolder) {
    EXPECT_EQ(result->exitCode, 0) << result->output;
    EXPECT_NE(result->output.find("no X display: taking the guided tour"), std::string::npos)
        << result->output;
    EXPECT_NE(result->output.find("transcript.txt to " + Tour().string()), std::string::npos)
        << result->output;
}

TEST_F(TourFixture, EveryTranscriptPictureExists) {
    // Matches a whole line such as "001.png: some text" and captures the "001"; other transcript
    // lines are skipped.
    const std::regex pictureLine(R"((\d{3})\.png: .+)");
    int pictures = 0;
    for (const std::string& line : TranscriptLines()) {
        std::smatch match;
        if (!std::regex_match(line, match, pictureLine)) continue;
        ++pictures;
        // The counter is raised before the comparison, so numbering starts at 001 without gaps or
        // repeats: 001 followed by 003 fails, as 3 is compared with 2.
        EXPECT_EQ(std::stoi(match[1]), pictures) << "pictures are numbered in order";
        EXPECT_TRUE(std::filesystem::exists(Tour() / (match[1].str() + ".png"))) << line;
    }
    EXPECT_GE(pictures, 3);
}

TEST_F(TourFixture, TheFirstPictureShowsTheSamplePrograms) {
    cairo_surface_t* first = Picture("001.png");
    // The later checks read pixels, which needs a loaded picture, so a failed load stops the test
    // here.
    ASSERT_EQ(cairo_surface_status(first), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(first), 1024);
    EXPECT_EQ(cairo_image_surface_get_height(first), 768);
    EXPECT_EQ(SurfacePixel(first, 300, 500), kWhite) << "the editor's page";
    EXPECT_NE(SurfacePixel(first, 1010, 10), kWhite) << "the bare desktop";
    cairo_surface_destroy(first);
}

TEST_F(TourFixture, TheBarShowsAtTheBottomEdge) {
    // Without the bar's module the tour has no bar to show, so the test is skipped, not failed.
    if (!std::filesystem::exists(std::filesystem::path(MODULE_FOLDER) / "libdravlen.so"))
        GTEST_SKIP() << "the bar's module is not built";
    cairo_surface_t* before = Picture("001.png");
    cairo_surface_t* atEdge = Picture("002.png");
    EXPECT_TRUE(RowsDiffer(before, atEdge, kBottomRows)) << "nothing appeared along the bottom edge";
    cairo_surface_destroy(atEdge);
    cairo_surface_destroy(before);
}

// The last part of the tour changes the settings in the notebook; after Ok the bar comes from the left edge.
TEST_F(TourFixture, AfterTheNotebookTheBarShowsAtTheLeftEdge) {
    if (!std::filesystem::exists(std::filesystem::path(MODULE_FOLDER) / "libdravlen.so"))
        GTEST_SKIP() << "the bar's module is not built";
    std::string picture;
    for (const std::string& line : TranscriptLines()) {
        // Three digits and ".png" make seven characters, so a line beginning "012.png: " yields
        // "012.png". If several lines match, the last one counts.
        if (line.find("After Ok the bar comes from the left edge") != std::string::npos)
            picture = line.substr(0, 7);
    }
    ASSERT_FALSE(picture.empty()) << "the tour reached the settings notebook's Ok";
    cairo_surface_t* before = Picture("001.png");
    cairo_surface_t* atLeft = Picture(picture.c_str());
    // Halfway up, a bar on the left edge is told apart from one along the bottom; in a picture 768
    // high this is row 384.
    const LONG middle = cairo_image_surface_get_height(before) / 2;
    EXPECT_NE(SurfacePixel(atLeft, 10, middle), SurfacePixel(before, 10, middle))
        << "nothing appeared at the middle of the left edge";
    cairo_surface_destroy(atLeft);
    cairo_surface_destroy(before);
}
