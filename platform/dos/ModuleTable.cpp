#include "dos/ModuleTable.h"

#include <dlfcn.h>

namespace platform::dos {

// Never destroyed: users of other libraries (a hook still set, for one) give their module uses up while the
// process exits, after this library's statics would be gone.
ModuleTable& ModuleTable::Instance() {
    static ModuleTable* const table = new ModuleTable;
    return *table;
}

HMODULE ModuleTable::HandleOfPath(const std::string& path) const {
    for (const auto& [hmod, module] : modules_) {
        if (module.path == path) return hmod;
    }
    return NULLHANDLE;
}

HMODULE ModuleTable::Load(const std::string& path, std::string& error) {
    // Every load is a load of the loader too, so that each DosFreeModule can give exactly one up.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* message = dlerror();
        error = message ? message : path;
        return NULLHANDLE;
    }
    std::lock_guard lock(mutex_);
    if (HMODULE known = HandleOfPath(path)) {
        ++modules_.at(known).loads;
        return known;
    }
    const HMODULE hmod = next_++;
    modules_.emplace(hmod, Module{handle, path, 1});
    return hmod;
}

bool ModuleTable::Free(HMODULE hmod) {
    void* handle = nullptr;
    {
        std::lock_guard lock(mutex_);
        auto it = modules_.find(hmod);
        if (it == modules_.end() || it->second.loads == 0) return false;
        handle = it->second.loaderHandle;
        if (--it->second.loads == 0) modules_.erase(it);
    }
    dlclose(handle);
    return true;
}

HMODULE ModuleTable::HandleOfLoaded(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (HMODULE known = HandleOfPath(path)) return known;
    void* handle = dlopen(path.empty() ? nullptr : path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return NULLHANDLE;
    dlclose(handle);  // RTLD_NOLOAD still counts a reference; the module stays, loaded by its owner
    const HMODULE hmod = next_++;
    modules_.emplace(hmod, Module{handle, path, 0});
    return hmod;
}

int ModuleTable::Loads(HMODULE hmod) {
    std::lock_guard lock(mutex_);
    auto it = modules_.find(hmod);
    return it == modules_.end() ? 0 : it->second.loads;
}

bool ModuleTable::Find(HMODULE hmod, void*& loaderHandle, std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = modules_.find(hmod);
    if (it == modules_.end()) return false;
    loaderHandle = it->second.loaderHandle;
    path = it->second.path;
    return true;
}

}  // namespace platform::dos
