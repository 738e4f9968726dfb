// The methods every object has and no class overrides: memory, errors, use lists, title, icon, closing,
// and the dispatch of the overridable ones through the object's class.
#include <cstring>
#include <new>

#include "platform/gpi_pointers.h"
#include "platform/win.h"
#include "wps/ObjectStore.h"

using platform::wps::Fail;
using platform::wps::ObjectClass;
using platform::wps::ObjectInstance;
using platform::wps::ObjectStore;
using platform::wps::Resolve;

namespace {

// One recursive mutex covers every object, so a method that holds it can still call Find, which
// locks it again on the same thread.
std::recursive_mutex& Lock() {
    return ObjectStore::Get().Lock();
}

ObjectInstance* Find(WPObject* somSelf) {
    return ObjectStore::Get().Find(somSelf);
}

// Compares addresses, not contents. The caller holds the lock, since the links are followed
// without taking it.
bool IsOnList(const ObjectInstance& object, PUSEITEM item) {
    for (PUSEITEM i = object.useList; i; i = i->pNext)
        if (i == item) return true;
    return false;
}

// Asks through wpclsQueryIconData, so a class that overrides that method decides the icon. An
// answer of 0, a format other than the two handled here, or a missing file name all give
// NULLHANDLE.
HPOINTER LoadClassIcon(SOMClass* cls) {
    ICONINFO info{};
    info.cb = sizeof info;
    if (wpclsQueryIconData(cls, &info) == 0) return NULLHANDLE;
    switch (info.fFormat) {
        case ICON_RESOURCE:
            return WinLoadPointer(HWND_DESKTOP, info.hmod, info.resid);
        case ICON_FILE:
            return info.pszFileName ? WinLoadFileIcon(info.pszFileName, TRUE) : NULLHANDLE;
        default:
            return NULLHANDLE;
    }
}

}  // namespace

// The store owns the new object, and wpDelete ends its life. It is stored before wpSetStyle runs,
// because methods look their object up with Find and an override would otherwise not be able to
// use it.
WPObject* wpclsNew(SOMClass* somSelf, PCSZ pszTitle) {
    if (!somSelf) return nullptr;
    ObjectInstance* object =
        ObjectStore::Get().New(platform::wps::AsClass(somSelf), pszTitle ? pszTitle : "");
    wpSetStyle(object, 0);
    platform::wps::RepaintObjectDesktop();
    return object;
}

// Closing comes before removal because wpClose must still find the object in the store. The result
// is Remove's, so it is FALSE if the object went away while its frames handled WM_CLOSE.
BOOL wpDelete(WPObject* somSelf) {
    if (!Find(somSelf)) return FALSE;
    wpClose(somSelf);
    const bool removed = ObjectStore::Get().Remove(somSelf);
    platform::wps::RepaintObjectDesktop();
    return removed ? TRUE : FALSE;
}

// Resolve picks the function from the object's class. This wrapper holds no lock during the call,
// and answers NULLHANDLE when there is no method to call.
HWND wpOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param) {
    auto method = Resolve<PFN_wpOpen>(somSelf, "wpOpen");
    return method ? method(somSelf, hwndCnr, ulView, param) : NULLHANDLE;
}

BOOL wpModifyPopupMenu(WPObject* somSelf, HWND hwndMenu, HWND hwndCnr, ULONG iPosition) {
    auto method = Resolve<PFN_wpModifyPopupMenu>(somSelf, "wpModifyPopupMenu");
    return method ? method(somSelf, hwndMenu, hwndCnr, iPosition) : FALSE;
}

BOOL wpMenuItemSelected(WPObject* somSelf, HWND hwndFrame, ULONG ulMenuId) {
    auto method = Resolve<PFN_wpMenuItemSelected>(somSelf, "wpMenuItemSelected");
    return method ? method(somSelf, hwndFrame, ulMenuId) : FALSE;
}

// Changing the style is dispatched to the class, while wpQueryStyle reads the field directly; an
// override that wants its style reported has to see that the field is set.
BOOL wpSetStyle(WPObject* somSelf, ULONG ulNewStyle) {
    auto method = Resolve<PFN_wpSetStyle>(somSelf, "wpSetStyle");
    return method ? method(somSelf, ulNewStyle) : FALSE;
}

// A result of 0 can mean either no style bits or an unknown object.
ULONG wpQueryStyle(WPObject* somSelf) {
    std::lock_guard guard(Lock());
    const ObjectInstance* object = Find(somSelf);
    return object ? object->style : 0;
}

// Asks each open view to close. TRUE says that at least one frame was sent WM_CLOSE, not that it
// has closed; an object without views gives FALSE, as an unknown one does.
BOOL wpClose(WPObject* somSelf) {
    std::vector<HWND> frames;
    {
        std::lock_guard guard(Lock());
        const ObjectInstance* object = Find(somSelf);
        if (!object) return FALSE;
        // The view's data lies in memory directly behind its use item, so item + 1 is the
        // VIEWITEM. Whoever adds an item of this type must allocate the two together.
        for (PUSEITEM item = object->useList; item; item = item->pNext)
            if (item->type == USAGE_OPENVIEW) frames.push_back(reinterpret_cast<PVIEWITEM>(item + 1)->handle);
    }
    // Sent from the copied list after the lock is released: a window closing may take itself off
    // the use list, which would break a walk in progress, and its thread may need the lock.
    for (HWND frame : frames) WinSendMsg(frame, WM_CLOSE, 0, 0);
    return frames.empty() ? FALSE : TRUE;
}

// The block is recorded in the object's set, which lets wpFreeMem recognise it and lets the store
// free it along with the object.
PBYTE wpAllocMem(WPObject* somSelf, ULONG cbBytes, PULONG prc) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    // An unknown object is reported ahead of a zero size; 0 bytes on a live object gives
    // WPERR_INVALID_POINTER.
    const ULONG rc = !object ? WPERR_INVALID_OBJECT : cbBytes == 0 ? WPERR_INVALID_POINTER : 0;
    PBYTE block = rc ? nullptr : new (std::nothrow) BYTE[cbBytes];
    if (!block) {
        if (prc) *prc = rc ? rc : WPERR_NOT_ENOUGH_MEMORY;
        // Fail accepts a null object, so for an unknown one the code reaches the caller through
        // prc alone.
        Fail(object, rc ? rc : WPERR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    object->blocks.insert(block);
    return block;
}

BOOL wpFreeMem(WPObject* somSelf, PBYTE pByte) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    if (!object) return FALSE;
    // Erasing doubles as the ownership check: null, a block of another object or one already freed
    // is not in the set, so delete[] is not reached.
    if (!object->blocks.erase(pByte)) return Fail(object, WPERR_INVALID_POINTER);
    delete[] pByte;
    return TRUE;
}

// Reports the last failure recorded by Fail. Successful calls here do not clear it, so it means
// something only right after a call that failed.
ULONG wpQueryError(WPObject* somSelf) {
    std::lock_guard guard(Lock());
    const ObjectInstance* object = Find(somSelf);
    return object ? object->error : WPERR_INVALID_OBJECT;
}

// The item itself is linked in, not a copy, so it must stay allocated until it is taken off.
// Adding A and then B gives the order B, A.
BOOL wpAddToObjUseList(WPObject* somSelf, PUSEITEM pUseItem) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    if (!object) return FALSE;
    if (!pUseItem) return Fail(object, WPERR_INVALID_POINTER);
    // Linking an item twice would corrupt the list: adding the head again would make its pNext
    // point to itself, and every walk would go round forever.
    if (IsOnList(*object, pUseItem)) return Fail(object, WPERR_ALREADY_ON_LIST);
    pUseItem->pNext = object->useList;
    object->useList = pUseItem;
    return TRUE;
}

BOOL wpDeleteFromObjUseList(WPObject* somSelf, PUSEITEM pUseItem) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    if (!object) return FALSE;
    // Walks the links rather than the items, so removing the first item needs no special case. The
    // item is unlinked but not freed, and a null pUseItem matches nothing and ends in
    // WPERR_NOT_ON_LIST.
    for (PUSEITEM* link = &object->useList; *link; link = &(*link)->pNext) {
        if (*link == pUseItem) {
            *link = pUseItem->pNext;
            pUseItem->pNext = nullptr;
            return TRUE;
        }
    }
    return Fail(object, WPERR_NOT_ON_LIST);
}

// Pass null for the first match, then each result to get the next. pCurrentItem must still be on
// the list: removal clears its pNext, which would end the search early.
PUSEITEM wpFindUseItem(WPObject* somSelf, ULONG type, PUSEITEM pCurrentItem) {
    std::lock_guard guard(Lock());
    const ObjectInstance* object = Find(somSelf);
    if (!object) return nullptr;
    for (PUSEITEM item = pCurrentItem ? pCurrentItem->pNext : object->useList; item; item = item->pNext)
        if (item->type == type) return item;
    return nullptr;
}

// Points into the object's own string, so the result holds only until the title is next set or the
// object is deleted.
PSZ wpQueryTitle(WPObject* somSelf) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    return object ? object->title.data() : nullptr;
}

BOOL wpSetTitle(WPObject* somSelf, PCSZ pszNewTitle) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    if (!object || !pszNewTitle) return FALSE;
    object->title = pszNewTitle;
    return TRUE;
}

HPOINTER wpQueryIcon(WPObject* somSelf) {
    std::lock_guard guard(Lock());
    ObjectInstance* object = Find(somSelf);
    if (!object) return NULLHANDLE;
    // A separate flag, because NULLHANDLE is also a valid outcome: a class without an icon is
    // asked once per object, not at every query. The store destroys the icon with the object, so
    // callers must not.
    if (!object->iconLoaded) {
        object->icon = LoadClassIcon(somGetClass(object));
        object->iconLoaded = true;
    }
    return object->icon;
}

void wpclsInitData(SOMClass* somSelf) {
    if (auto method = Resolve<PFN_wpclsInitData>(somSelf, "wpclsInitData")) method(somSelf);
}

ULONG wpclsQueryIconData(SOMClass* somSelf, PICONINFO pIconInfo) {
    auto method = Resolve<PFN_wpclsQueryIconData>(somSelf, "wpclsQueryIconData");
    return method ? method(somSelf, pIconInfo) : 0;
}

ULONG wpclsQueryStyle(SOMClass* somSelf) {
    auto method = Resolve<PFN_wpclsQueryStyle>(somSelf, "wpclsQueryStyle");
    return method ? method(somSelf) : 0;
}

// Falls back to OPEN_DEFAULT, not 0, when the class has no such method.
ULONG wpclsQueryDefaultView(SOMClass* somSelf) {
    auto method = Resolve<PFN_wpclsQueryDefaultView>(somSelf, "wpclsQueryDefaultView");
    return method ? method(somSelf) : OPEN_DEFAULT;
}

BOOL wpclsQueryDefaultHelp(SOMClass* somSelf, PULONG pHelpPanelId, PSZ pszHelpLibrary) {
    auto method = Resolve<PFN_wpclsQueryDefaultHelp>(somSelf, "wpclsQueryDefaultHelp");
    return method ? method(somSelf, pHelpPanelId, pszHelpLibrary) : FALSE;
}

// The class argument is ignored, so the search covers objects of every class.
WPObject* wpclsQueryObjectFromFrame(SOMClass*, HWND hwndFrame) {
    return hwndFrame ? ObjectStore::Get().WithViewFrame(hwndFrame) : nullptr;
}
