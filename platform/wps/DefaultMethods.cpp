// What an object does when its class overrides nothing.
#include "wps/DefaultMethods.h"

#include <cstring>

#include "wps/ObjectStore.h"

namespace platform::wps {
namespace {

// Turns OPEN_DEFAULT into the class's default view and passes that to wpOpen. A concrete view that
// reaches this method has no implementation here and gives NULLHANDLE.
HWND ObjectOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param) {
    if (ulView != OPEN_DEFAULT) return NULLHANDLE;
    const ULONG view = wpclsQueryDefaultView(somGetClass(somSelf));
    // A class that answers OPEN_DEFAULT again would otherwise send the call round in circles.
    return view == OPEN_DEFAULT ? NULLHANDLE : wpOpen(somSelf, hwndCnr, view, param);
}

BOOL ObjectModifyPopupMenu(WPObject*, HWND, HWND, ULONG) {
    return TRUE;
}

// Handles only the Help item; FALSE tells the caller that the id was not dealt with. Since
// ClassQueryDefaultHelp returns FALSE, Help does nothing until a class names a panel and library.
BOOL ObjectMenuItemSelected(WPObject* somSelf, HWND, ULONG ulMenuId) {
    if (ulMenuId != WPMENUID_HELP) return FALSE;
    ULONG panel = 0;
    char library[CCHMAXPATH] = {};
    if (!wpclsQueryDefaultHelp(somGetClass(somSelf), &panel, library)) return FALSE;
    return wpDisplayHelp(somSelf, panel, library);
}

BOOL ObjectSetStyle(WPObject* somSelf, ULONG ulNewStyle) {
    // The lock spans both the lookup and the write, so the instance found is still the one being
    // changed.
    std::lock_guard guard(ObjectStore::Get().Lock());
    ObjectInstance* object = ObjectStore::Get().Find(somSelf);
    if (!object) return FALSE;
    object->style = ulNewStyle;
    return TRUE;
}

void ClassInitData(SOMClass*) {}

ULONG ClassQueryIconData(SOMClass*, PICONINFO) {
    return 0;
}

ULONG ClassQueryStyle(SOMClass*) {
    return 0;
}

ULONG ClassQueryDefaultView(SOMClass*) {
    return OPEN_SETTINGS;
}

BOOL ClassQueryDefaultHelp(SOMClass*, PULONG, PSZ) {
    return FALSE;
}

// The casts to PFN drop the signatures, so a caller must cast an entry back to the exact type of
// its function, as Resolve does. The names are the lookup keys.
const DefaultMethod kInstance[] = {
    {"wpOpen", PFN(&ObjectOpen)},
    {"wpModifyPopupMenu", PFN(&ObjectModifyPopupMenu)},
    {"wpMenuItemSelected", PFN(&ObjectMenuItemSelected)},
    {"wpSetStyle", PFN(&ObjectSetStyle)},
};

const DefaultMethod kClass[] = {
    {"wpclsInitData", PFN(&ClassInitData)},
    {"wpclsQueryIconData", PFN(&ClassQueryIconData)},
    {"wpclsQueryStyle", PFN(&ClassQueryStyle)},
    {"wpclsQueryDefaultView", PFN(&ClassQueryDefaultView)},
    {"wpclsQueryDefaultHelp", PFN(&ClassQueryDefaultHelp)},
};

// These entries point straight at the public functions, whereas kInstance points at defaults that
// a class may replace.
const DefaultMethod kFixed[] = {
    {"wpQueryStyle", PFN(&wpQueryStyle)},
    {"wpClose", PFN(&wpClose)},
    {"wpDisplayHelp", PFN(&wpDisplayHelp)},
    {"wpInsertPopupMenuItems", PFN(&wpInsertPopupMenuItems)},
    {"wpAllocMem", PFN(&wpAllocMem)},
    {"wpFreeMem", PFN(&wpFreeMem)},
    {"wpQueryError", PFN(&wpQueryError)},
    {"wpAddToObjUseList", PFN(&wpAddToObjUseList)},
    {"wpDeleteFromObjUseList", PFN(&wpDeleteFromObjUseList)},
    {"wpFindUseItem", PFN(&wpFindUseItem)},
    {"wpQueryTitle", PFN(&wpQueryTitle)},
    {"wpSetTitle", PFN(&wpSetTitle)},
    {"wpQueryIcon", PFN(&wpQueryIcon)},
};

}  // namespace

// A const at namespace scope is normally private to its file; the extern declarations in the
// header make these three visible elsewhere.
const std::span<const DefaultMethod> kDefaultInstanceMethods{kInstance};
const std::span<const DefaultMethod> kDefaultClassMethods{kClass};
const std::span<const DefaultMethod> kFixedInstanceMethods{kFixed};

// The comparison is exact and case-sensitive, and name must not be null because strcmp reads it.
bool IsFixedMethod(const char* name) {
    for (const DefaultMethod& m : kFixedInstanceMethods)
        if (std::strcmp(m.name, name) == 0) return true;
    return false;
}

}  // namespace platform::wps
