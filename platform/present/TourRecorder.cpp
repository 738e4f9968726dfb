#include <array>
#include <cstdio>
#include <system_error>

#include "platform/present.h"
#include "platform/sim.h"

namespace platform::present {
namespace {

constexpr char kTranscriptName[] = "transcript.txt";

std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

std::string FrameName(int number) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "%03d.png", number);
    return name.data();
}

}  // namespace

TourRecorder::TourRecorder(std::filesystem::path folder)
    : folder_(MadeFolder(folder)), transcript_(folder_ / kTranscriptName) {}

void TourRecorder::Note(std::string_view text) {
    transcript_ << text << '\n';
    transcript_.flush();
}

bool TourRecorder::Frame(std::string_view caption) {
    const std::string name = FrameName(frames_ + 1);
    if (!sim::WriteScreenPng((folder_ / name).c_str())) {
        Note(std::string(caption) + " (the picture could not be written)");
        return false;
    }
    ++frames_;
    Note(name + ": " + std::string(caption));
    return true;
}

}  // namespace platform::present
