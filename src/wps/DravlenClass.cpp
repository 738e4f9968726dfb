// Building the classes: the override tables in the order of the class definitions.
#include "wps/DravlenClass.h"

#include <iterator>

#include "wps/DravlenConstants.h"
#include "wps/DravlenMethods.h"

// The classObject in each class data structure also marks the class as built: while it is null,
// the next request builds the class.
SOMCLASSDATA DravlenClassData;
SOMCCLASSDATA DravlenCClassData;
SOMCLASSDATA M_DravlenClassData;
SOMCCLASSDATA M_DravlenCClassData;

namespace {

const SOMOVERRIDE kDravlenOverrides[] = {
    {"wpOpen", PFN(&Dravlen_wpOpen)},
    {"wpModifyPopupMenu", PFN(&Dravlen_wpModifyPopupMenu)},
    {"wpMenuItemSelected", PFN(&Dravlen_wpMenuItemSelected)},
    {"wpSetStyle", PFN(&Dravlen_wpSetStyle)},
};

const SOMOVERRIDE kMetaclassOverrides[] = {
    {"wpclsInitData", PFN(&M_Dravlen_wpclsInitData)},
    {"wpclsQueryIconData", PFN(&M_Dravlen_wpclsQueryIconData)},
    {"wpclsQueryStyle", PFN(&M_Dravlen_wpclsQueryStyle)},
    {"wpclsQueryDefaultView", PFN(&M_Dravlen_wpclsQueryDefaultView)},
    {"wpclsQueryDefaultHelp", PFN(&M_Dravlen_wpclsQueryDefaultHelp)},
};

// With class version 1.2, requests for 0.9, 1.0 and 1.2 pass, while 1.3 and 2.0 are refused.
bool VersionAccepted(ULONG major, ULONG minor) {
    return major < kClassMajorVersion || (major == kClassMajorVersion && minor <= kClassMinorVersion);
}

// Shared by both classes. A missing parent leaves the class data untouched and a failed build
// stores null, so in either case a later request tries again.
SOMClass* Build(PCSZ name, PCSZ parentName, SOMClass* metaclass, const SOMOVERRIDE* overrides, ULONG count,
                SOMCLASSDATA& data, SOMCCLASSDATA& auxiliary) {
    SOMClass* parent = somFindClass(somIdFromString(parentName));
    if (!parent) return nullptr;
    const SOMCLASSINFO info{name, parent,    metaclass, kClassMajorVersion, kClassMinorVersion,
                            0,    overrides, count};
    data.classObject = somBuildClass(&info);
    // The parent is recorded only for a class that was really built.
    auxiliary.parentClass = data.classObject ? parent : nullptr;
    return data.classObject;
}

}  // namespace

SOMClass* M_DravlenNewClass(ULONG majorVersion, ULONG minorVersion) {
    // Checked before the existing class is returned, so a request that is too new gets null even
    // when the class is already built.
    if (!VersionAccepted(majorVersion, minorVersion)) return nullptr;
    if (M_DravlenClassData.classObject) return M_DravlenClassData.classObject;
    return Build("M_Dravlen", "M_WPAbstract", nullptr, kMetaclassOverrides, std::size(kMetaclassOverrides),
                 M_DravlenClassData, M_DravlenCClassData);
}

SOMClass* DravlenNewClass(ULONG majorVersion, ULONG minorVersion) {
    if (!VersionAccepted(majorVersion, minorVersion)) return nullptr;
    if (DravlenClassData.classObject) return DravlenClassData.classObject;
    // Asks with the module's own version, not the caller's, so the version check cannot fail here.
    // A null result therefore means that the metaclass could not be built, and Dravlen is then not
    // built either.
    SOMClass* metaclass = M_DravlenNewClass(kClassMajorVersion, kClassMinorVersion);
    if (!metaclass) return nullptr;
    return Build("Dravlen", "WPAbstract", metaclass, kDravlenOverrides, std::size(kDravlenOverrides),
                 DravlenClassData, DravlenCClassData);
}
