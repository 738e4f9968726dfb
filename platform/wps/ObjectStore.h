// The objects of the desktop: each with its title, style, use list, memory blocks, last error and icon,
// kept in the order they were made (the desktop draws them in that order).
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "wps/ObjectClasses.h"

namespace platform::wps {

struct ObjectInstance : SOMObject {
    std::string title;
    ULONG style = 0;
    ULONG error = 0;
    PUSEITEM useList = nullptr;  // newest first
    std::set<PBYTE> blocks;      // from wpAllocMem, not yet freed
    HPOINTER icon = NULLHANDLE;
    bool iconLoaded = false;
};

class ObjectStore {
  public:
    static ObjectStore& Get();

    ObjectInstance* New(ObjectClass* cls, const std::string& title);
    // Removes the object and frees its memory blocks; false when it is not an object of the desktop.
    bool Remove(WPObject* object);
    // The object if it is one of the desktop's objects (not a class, not deleted), else null.
    ObjectInstance* Find(WPObject* object);
    std::vector<ObjectInstance*> Objects();
    // The object with an open view whose frame is `hwndFrame`, or null.
    ObjectInstance* WithViewFrame(HWND hwndFrame);

    // Held by every method that reads or changes an object.
    std::recursive_mutex& Lock() { return lock_; }

  private:
    std::recursive_mutex lock_;
    std::vector<std::unique_ptr<ObjectInstance>> objects_;
};

// Repaints the desktop's window, when it exists, after objects came or went.
void RepaintObjectDesktop();

// Sets the object's last error (wpQueryError) and returns FALSE, for `return Fail(object, code);`.
BOOL Fail(ObjectInstance* object, ULONG error);

}  // namespace platform::wps
