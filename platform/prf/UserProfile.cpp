#include "prf/UserProfile.h"

#include "prf/DamagedProfile.h"
#include "prf/ProfileLocation.h"

namespace prf {

UserProfile& UserProfile::Instance() {
    static UserProfile profile;
    return profile;
}

void UserProfile::SetPath(std::filesystem::path hostPath) {
    std::lock_guard lock(mutex_);
    store_.reset();
    movedAsideTo_.clear();
    hostPath_ = std::move(hostPath);
}

ProfileStore* UserProfile::OpenStore() {
    if (store_) return store_.get();
    const std::filesystem::path path = ResolveProfilePath(hostPath_);
    if (!CreateProfileFolders(path)) return nullptr;
    SchemaCheck check{};
    store_ = ProfileStore::Open(path, check);
    if (check != SchemaCheck::NotAProfile) return store_.get();
    movedAsideTo_ = MoveDamagedProfileAside(path);
    if (!movedAsideTo_.empty()) store_ = ProfileStore::Open(path, check);
    return store_.get();
}

UserProfile::Opening UserProfile::Open() {
    std::lock_guard lock(mutex_);
    const bool opened = OpenStore() != nullptr;
    return Opening{opened, ResolveProfilePath(hostPath_), movedAsideTo_};
}

}  // namespace prf
