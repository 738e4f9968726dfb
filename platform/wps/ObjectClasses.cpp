// The classes the desktop registers at start-up.
#include "wps/ObjectClasses.h"

#include "platform/dos_system.h"

namespace platform::wps {
namespace {

// The desktop's objects appeared in the Warp level of the system.
constexpr ULONG kWarpLevel = 2030;

ULONG SystemVersion() {
    ULONG version[2] = {};
    DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, version, sizeof version);
    return version[0] * 100 + version[1];
}

}  // namespace

ObjectClasses& ObjectClasses::Get() {
    static ObjectClasses classes;
    return classes;
}

ObjectClasses::ObjectClasses() {
    ObjectClass& metaDesktop = Add("M_WPDesktop", nullptr);
    metaDesktop.methods["wpclsQueryObjectFromFrame"] = {PFN(&wpclsQueryObjectFromFrame), kWarpLevel};
    ObjectClass& desktop = Add("WPDesktop", &metaDesktop);
    desktop.methods["wpQueryIcon"] = {PFN(&wpQueryIcon), 0};
}

ObjectClass& ObjectClasses::Add(const std::string& name, ObjectClass* metaclass) {
    ObjectClass& cls = byName_[name];
    cls.name = name;
    cls.klass = metaclass;
    return cls;
}

ObjectClass* ObjectClasses::Find(const std::string& name) {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &found->second;
}

somMethodPtr FindMethod(const ObjectClass& cls, const std::string& method) {
    auto found = cls.methods.find(method);
    if (found == cls.methods.end() || SystemVersion() < found->second.sinceVersion) return nullptr;
    return found->second.entry;
}

}  // namespace platform::wps
