#include "win/HookRegistry.h"

#include <algorithm>

#include "platform/dos.h"

namespace platform::win {
namespace {

// Adds a use of an already loaded module, so that it stays loaded while a hook of it is set.
bool HoldModule(HMODULE module) {
    char path[4096];
    if (DosQueryModuleName(module, sizeof path, path) != NO_ERROR) return false;
    HMODULE again = NULLHANDLE;
    char failName[260];
    return DosLoadModule(failName, sizeof failName, path, &again) == NO_ERROR;
}

}  // namespace

Hook::~Hook() {
    if (module != NULLHANDLE) DosFreeModule(module);
}

bool HookRegistry::Set(HMQ hmq, LONG kind, PFN proc, HMODULE module) {
    if (module != NULLHANDLE && !HoldModule(module)) return false;
    std::lock_guard lock(mutex_);
    hooks_.insert(hooks_.begin(), std::make_shared<const Hook>(hmq, kind, proc, module));
    if (hmq == HMQ_SYSTEM) systemWide_[Index(kind)].fetch_add(1, std::memory_order_release);
    return true;
}

bool HookRegistry::Release(HMQ hmq, LONG kind, PFN proc, HMODULE module) {
    std::shared_ptr<const Hook> released;
    {
        std::lock_guard lock(mutex_);
        const auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const auto& h) {
            return h->hmq == hmq && h->kind == kind && h->proc == proc && h->module == module;
        });
        if (it == hooks_.end()) return false;
        released = std::move(*it);
        hooks_.erase(it);
        if (hmq == HMQ_SYSTEM) systemWide_[Index(kind)].fetch_sub(1, std::memory_order_release);
    }
    return true;
}

void HookRegistry::ReleaseQueue(HMQ hmq) {
    std::vector<std::shared_ptr<const Hook>> released;
    std::lock_guard lock(mutex_);
    std::erase_if(hooks_, [&](const auto& h) {
        if (h->hmq != hmq) return false;
        released.push_back(h);
        return true;
    });
}

HookList HookRegistry::Snapshot(LONG kind, HMQ hmq) const {
    HookList list;
    std::lock_guard lock(mutex_);
    for (const auto& h : hooks_) {
        if (h->kind == kind && h->hmq == hmq && hmq != HMQ_SYSTEM) list.push_back(h);
    }
    for (const auto& h : hooks_) {
        if (h->kind == kind && h->hmq == HMQ_SYSTEM) list.push_back(h);
    }
    return list;
}

}  // namespace platform::win
