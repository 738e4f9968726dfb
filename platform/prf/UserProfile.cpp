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
    hostPath_ = std::move(hostPath);
}

ProfileStore* UserProfile::OpenStore() {
    if (store_) return store_.get();
    const std::filesystem::path path = ResolveProfilePath(hostPath_);
    if (!CreateProfileFolders(path)) return nullptr;
    SchemaCheck check{};
    store_ = ProfileStore::Open(path, check);
    if (check == SchemaCheck::NotAProfile && MoveDamagedProfileAside(path))
        store_ = ProfileStore::Open(path, check);
    return store_.get();
}

}  // namespace prf
