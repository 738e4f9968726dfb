#include "TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {
namespace {

// The running test program's own folder under the build folder's test output.
std::filesystem::path ProgramFolder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").filename();
    std::filesystem::path folder = std::filesystem::path(DRAVLEN_TEST_OUTPUT_DIR) / program;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

std::string PicturePath(const std::string& name) {
    return (ProgramFolder() / name).string();
}

std::string CurrentTestPicturePath() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + ".png";
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return PicturePath(name);
}

}  // namespace testsupport
