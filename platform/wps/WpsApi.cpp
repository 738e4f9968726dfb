// The SOM-style calls and the Workplace methods of the seam.
#include <mutex>
#include <set>
#include <string>

#include "platform/wps.h"
#include "wps/ObjectClasses.h"

struct somIdName {
    std::string name;
    bool operator<(const somIdName& other) const { return name < other.name; }
};

using platform::wps::FindMethod;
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

const ObjectClass* AsClass(SOMObject* object) {
    return static_cast<const ObjectClass*>(object);
}

}  // namespace

somId somIdFromString(PCSZ pszName) {
    if (!pszName) return nullptr;
    std::lock_guard lock(IdentifiersLock());
    return &*Identifiers().insert(somIdName{pszName}).first;
}

PCSZ somStringFromId(somId id) {
    return id ? id->name.c_str() : nullptr;
}

SOMClass* somFindClass(somId classId) {
    if (!classId) return nullptr;
    std::lock_guard lock(IdentifiersLock());
    return ObjectClasses::Get().Find(classId->name);
}

SOMClass* somGetClass(SOMObject* somSelf) {
    return somSelf ? somSelf->klass : nullptr;
}

BOOL somRespondsTo(SOMObject* somSelf, somId methodId) {
    somMethodPtr method = nullptr;
    return somSelf && somFindMethod(somGetClass(somSelf), methodId, &method);
}

BOOL somFindMethod(SOMClass* cls, somId methodId, somMethodPtr* pMethod) {
    if (!cls || !methodId || !pMethod) return FALSE;
    *pMethod = FindMethod(*AsClass(cls), methodId->name);
    return *pMethod ? TRUE : FALSE;
}

WPObject* wpclsQueryObjectFromFrame(SOMClass*, HWND) {
    return nullptr;
}

HPOINTER wpQueryIcon(WPObject*) {
    return NULLHANDLE;
}
