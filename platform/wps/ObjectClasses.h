// The class objects of the object desktop, kept by name: each with its metaclass and the methods of its
// instances, each method available from a system version on.
#pragma once

#include <map>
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
    std::map<std::string, MethodEntry> methods;
};

class ObjectClasses {
  public:
    static ObjectClasses& Get();
    // Null when no class has the name.
    ObjectClass* Find(const std::string& name);

  private:
    ObjectClasses();
    ObjectClass& Add(const std::string& name, ObjectClass* metaclass);

    std::map<std::string, ObjectClass> byName_;
};

// The method of `cls`'s instances named `method`, if the running system version offers it; else null.
somMethodPtr FindMethod(const ObjectClass& cls, const std::string& method);

}  // namespace platform::wps
