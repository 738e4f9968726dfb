// The classes the desktop registers at start-up, and the classes built by class libraries.
#include "wps/ObjectClasses.h"

#include "platform/dos_system.h"
#include "wps/DefaultMethods.h"

namespace platform::wps {
namespace {

// The desktop's objects appeared in the Warp level of the system.
constexpr ULONG kWarpLevel = 2030;

ULONG SystemVersion() {
    ULONG version[2] = {};
    DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, version, sizeof version);
    // Major 20 and minor 30 give 2030, the same scale as sinceVersion.
    return version[0] * 100 + version[1];
}

}  // namespace

ObjectClasses& ObjectClasses::Get() {
    static ObjectClasses classes;
    return classes;
}

// The order matters: Add copies the parent's methods at that moment, so a class must have its
// methods before anything is derived from it, and a metaclass must exist before the class that
// names it.
ObjectClasses::ObjectClasses() {
    ObjectClass& metaObject = *Add("M_WPObject", nullptr, nullptr);
    // Version 0 makes a method available on every system level.
    for (const DefaultMethod& m : kDefaultClassMethods) metaObject.methods[m.name] = {m.entry, 0};
    ObjectClass& object = *Add("WPObject", nullptr, &metaObject);
    for (const DefaultMethod& m : kDefaultInstanceMethods) object.methods[m.name] = {m.entry, 0};
    for (const DefaultMethod& m : kFixedInstanceMethods) object.methods[m.name] = {m.entry, 0};

    ObjectClass& metaAbstract = *Add("M_WPAbstract", &metaObject, nullptr);
    Add("WPAbstract", &object, &metaAbstract);

    ObjectClass& metaDesktop = *Add("M_WPDesktop", &metaAbstract, nullptr);
    // Below level 2030 FindMethod answers null for this entry, as if it did not exist.
    metaDesktop.methods["wpclsQueryObjectFromFrame"] = {PFN(&wpclsQueryObjectFromFrame), kWarpLevel};
    Add("WPDesktop", &object, &metaDesktop);
}

ObjectClass* ObjectClasses::Add(const std::string& name, ObjectClass* parent, ObjectClass* metaclass) {
    std::lock_guard guard(lock_);
    // A taken name leaves the existing class unchanged and returns null.
    auto [it, added] = byName_.try_emplace(name);
    if (!added) return nullptr;
    ObjectClass& cls = it->second;
    cls.name = name;
    cls.parent = parent;
    // Without an explicit metaclass the parent's is used; a root class without one keeps null.
    cls.klass = metaclass ? metaclass : (parent ? parent->klass : nullptr);
    if (parent) cls.methods = parent->methods;
    return &cls;
}

ObjectClass* ObjectClasses::Find(const std::string& name) {
    std::lock_guard guard(lock_);
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &found->second;
}

// Inherited methods are already in the class's own map, so no walk up the parents is needed.
somMethodPtr FindMethod(const ObjectClass& cls, const std::string& method) {
    auto found = cls.methods.find(method);
    if (found == cls.methods.end() || SystemVersion() < found->second.sinceVersion) return nullptr;
    return found->second.entry;
}

}  // namespace platform::wps
