// The SOM-style calls: identifiers, the class manager, building classes and resolving methods.
#include <mutex>
#include <set>
#include <string>

#include "platform/wps.h"
#include "wps/DefaultMethods.h"
#include "wps/ObjectClasses.h"

// Ordered by name alone, so the set holds one entry for each name.
struct somIdName {
    std::string name;
    bool operator<(const somIdName& other) const { return name < other.name; }
};

using platform::wps::AsClass;
using platform::wps::FindMethod;
using platform::wps::IsFixedMethod;
using platform::wps::ObjectClass;
using platform::wps::ObjectClasses;

namespace {

// Every identifier made so far; an identifier lives as long as the process.
std::set<somIdName>& Identifiers() {
    static std::set<somIdName> ids;
    return ids;
}

std::mutex& IdentifiersLock() {
    static std::mutex lock;
    return lock;
}

// One bad entry refuses the whole class. An override needs a name and a function, must not be a
// fixed method, and must name a method already in the parent's table. The parent must not be null.
bool OverridesAreInherited(const SOMCLASSINFO& info) {
    const ObjectClass& parent = *AsClass(info.parentClass);
    for (ULONG i = 0; i < info.cOverrides; ++i) {
        const SOMOVERRIDE& o = info.overrides[i];
        if (!o.pszMethod || !o.method || IsFixedMethod(o.pszMethod)) return false;
        if (!parent.methods.contains(o.pszMethod)) return false;
    }
    return true;
}

}  // namespace

somId somIdFromString(PCSZ pszName) {
    if (!pszName) return nullptr;
    std::lock_guard lock(IdentifiersLock());
    // insert returns the existing entry when the name is known, so equal strings give the same
    // pointer. Set nodes do not move, which keeps earlier identifiers valid as more are added.
    return &*Identifiers().insert(somIdName{pszName}).first;
}

PCSZ somStringFromId(somId id) {
    return id ? id->name.c_str() : nullptr;
}

SOMClass* somFindClass(somId classId) {
    return classId ? ObjectClasses::Get().Find(classId->name) : nullptr;
}

SOMClass* somGetClass(SOMObject* somSelf) {
    return somSelf ? somSelf->klass : nullptr;
}

PCSZ somGetName(SOMClass* cls) {
    return cls ? AsClass(cls)->name.c_str() : nullptr;
}

SOMClass* somGetParent(SOMClass* cls) {
    return cls ? AsClass(cls)->parent : nullptr;
}

BOOL somRespondsTo(SOMObject* somSelf, somId methodId) {
    somMethodPtr method = nullptr;
    return somSelf && somFindMethod(somGetClass(somSelf), methodId, &method);
}

// A failed lookup writes null through pMethod, but a null argument returns before anything is
// written.
BOOL somFindMethod(SOMClass* cls, somId methodId, somMethodPtr* pMethod) {
    if (!cls || !methodId || !pMethod) return FALSE;
    *pMethod = FindMethod(*AsClass(cls), methodId->name);
    return *pMethod ? TRUE : FALSE;
}

// Class methods are overridden by building a metaclass (parent "M_WPAbstract", say) that overrides them.
SOMClass* somBuildClass(const SOMCLASSINFO* info) {
    // The parent is tested before OverridesAreInherited, which dereferences it. All checks precede
    // Add, so a refused description registers no class.
    if (!info || !info->pszClassName || !info->parentClass || !OverridesAreInherited(*info)) return nullptr;
    ObjectClass* cls =
        ObjectClasses::Get().Add(info->pszClassName, AsClass(info->parentClass), AsClass(info->metaclass));
    if (!cls) return nullptr;
    cls->majorVersion = info->majorVersion;
    cls->minorVersion = info->minorVersion;
    cls->cbInstanceData = info->cbInstanceData;
    for (ULONG i = 0; i < info->cOverrides; ++i) {
        const SOMOVERRIDE& o = info->overrides[i];
        // Assigns by name, so if a method is listed twice the later entry wins.
        cls->methods[o.pszMethod] = {o.method, 0};
    }
    return cls;
}

// Lets an override call the method it replaced. Pass the class that made the override, not the
// object's class: if C derives from B, B's override passing C would find itself again.
somMethodPtr somParentResolve(SOMClass* cls, somId methodId) {
    if (!cls || !methodId) return nullptr;
    const ObjectClass* parent = AsClass(cls)->parent;
    return parent ? FindMethod(*parent, methodId->name) : nullptr;
}
