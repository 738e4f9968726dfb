// The class objects of the object desktop, kept by name: each with its parent, its metaclass and the
// methods of its instances (own and inherited), each method available from a system version on.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/wps.h"

struct SOMObject {
    SOMClass* klass = nullptr;
};

namespace platform::wps {

struct MethodEntry {
    somMethodPtr entry;
    ULONG sinceVersion;  // major * 100 + minor, as DosQuerySysInfo reports it
};

struct ObjectClass : SOMObject {
    std::string name;
    ObjectClass* parent = nullptr;
    ULONG majorVersion = 1;
    ULONG minorVersion = 0;
    ULONG cbInstanceData = 0;
    std::map<std::string, MethodEntry> methods;
};

class ObjectClasses {
  public:
    static ObjectClasses& Get();
    // Null when no class has the name.
    ObjectClass* Find(const std::string& name);
    // A new class named `name` with the parent's methods; null when the name is taken.
    ObjectClass* Add(const std::string& name, ObjectClass* parent, ObjectClass* metaclass);

  private:
    ObjectClasses();

    std::recursive_mutex lock_;
    std::map<std::string, ObjectClass> byName_;
};

inline ObjectClass* AsClass(SOMObject* object) {
    return static_cast<ObjectClass*>(object);
}

// The method of `cls`'s instances named `method`, if the running system version offers it; else null.
somMethodPtr FindMethod(const ObjectClass& cls, const std::string& method);

// The implementation of `method` for the object's class (a class method when the object is a class),
// cast to its signature; null when the object or the method is missing.
template <class Fn>
Fn Resolve(SOMObject* object, const char* method) {
    if (!object || !object->klass) return nullptr;
    return reinterpret_cast<Fn>(FindMethod(*AsClass(object->klass), method));
}

}  // namespace platform::wps
