// The desktop's objects.
#include "wps/ObjectStore.h"

#include <algorithm>

#include "platform/gpi_pointers.h"

namespace platform::wps {

ObjectStore& ObjectStore::Get() {
    static ObjectStore store;
    return store;
}

// The pointer returned stays good while the vector grows, since the vector holds unique_ptrs and
// only those move.
ObjectInstance* ObjectStore::New(ObjectClass* cls, const std::string& title) {
    auto object = std::make_unique<ObjectInstance>();
    object->klass = cls;
    object->title = title;
    std::lock_guard guard(lock_);
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

// The blocks and the icon are raw handles that ObjectInstance does not release itself, so they go
// before the erase. Use items are left to whoever added them.
bool ObjectStore::Remove(WPObject* object) {
    std::lock_guard guard(lock_);
    auto found = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
    if (found == objects_.end()) return false;
    for (PBYTE block : (*found)->blocks) delete[] block;
    if ((*found)->icon) WinDestroyPointer((*found)->icon);
    objects_.erase(found);
    return true;
}

// Only compares addresses and never reads through the argument, so a pointer to a deleted object
// can be looked up.
ObjectInstance* ObjectStore::Find(WPObject* object) {
    std::lock_guard guard(lock_);
    for (auto& o : objects_)
        if (o.get() == object) return o.get();
    return nullptr;
}

// A snapshot: the list is a copy, but its pointers do not keep the objects alive once the lock is
// released.
std::vector<ObjectInstance*> ObjectStore::Objects() {
    std::lock_guard guard(lock_);
    std::vector<ObjectInstance*> all;
    for (auto& o : objects_) all.push_back(o.get());
    return all;
}

ObjectInstance* ObjectStore::WithViewFrame(HWND hwndFrame) {
    std::lock_guard guard(lock_);
    for (auto& o : objects_) {
        for (PUSEITEM item = o->useList; item; item = item->pNext) {
            if (item->type == USAGE_OPENVIEW && reinterpret_cast<PVIEWITEM>(item + 1)->handle == hwndFrame)
                return o.get();
        }
    }
    return nullptr;
}

// A null object is allowed and records nothing, so callers need not check first.
BOOL Fail(ObjectInstance* object, ULONG error) {
    if (object) object->error = error;
    return FALSE;
}

}  // namespace platform::wps
