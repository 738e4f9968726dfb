// A fresh profile file in a temporary folder of its own for each test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prf.h"

class TempProfile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "prf-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = folder_ / "user-profile.db";
        PrfSetUserProfilePath(path_.c_str());
    }

    void TearDown() override {
        PrfSetUserProfilePath(nullptr);
        std::filesystem::remove_all(folder_);
    }

    // Closes this process's connection, as a process must before it forks a child that uses the profile,
    // and as a restart would.
    void CloseProfile() { PrfSetUserProfilePath(path_.c_str()); }

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};
