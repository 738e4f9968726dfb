// The process's user profile: one connection, opened at first use and shared by every thread.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "prf/ProfileError.h"
#include "prf/ProfileStore.h"

namespace prf {

class UserProfile {
  public:
    static UserProfile& Instance();

    // The host's path for the profile (empty: environment or default). Closes the profile if open.
    void SetPath(std::filesystem::path hostPath);

    // Opens the profile now (or finds it open): its file, and where a damaged file was moved to.
    struct Opening {
        bool opened;
        std::filesystem::path path;
        std::filesystem::path movedAsideTo;
    };
    Opening Open();

    // Runs `use(ProfileStore&)` with the profile open, one thread at a time; Unavailable when it cannot be
    // opened. A failed open is tried again at the next call.
    template <typename Use>
    ProfileError With(Use&& use) {
        std::lock_guard lock(mutex_);
        ProfileStore* store = OpenStore();
        return store ? use(*store) : ProfileError::Unavailable;
    }

  private:
    ProfileStore* OpenStore();

    std::mutex mutex_;
    std::filesystem::path hostPath_;
    std::unique_ptr<ProfileStore> store_;
    std::filesystem::path movedAsideTo_;
};

}  // namespace prf
