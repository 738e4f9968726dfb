// wpInsertPopupMenuItems: a module's menu resource added to an object's popup menu or one of its submenus.
#include <string>

#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_menus.h"
#include "wps/ObjectStore.h"

namespace {

// Adds the items in template order, recursing for nested menus. With MIT_END each item goes after
// the last; otherwise the position advances.
void InsertItems(HWND menu, SHORT position, std::span<const MENUITEMTEMPLATE> items) {
    for (const MENUITEMTEMPLATE& t : items) {
        HWND submenu = NULLHANDLE;
        if (!t.submenu.empty()) {
            // The submenu is created and filled first because the parent's item record must carry
            // its handle.
            submenu = WinCreateWindow(HWND_OBJECT, WC_MENU, "", 0, 0, 0, 0, 0, menu, HWND_BOTTOM, t.id,
                                      nullptr, nullptr);
            InsertItems(submenu, MIT_END, t.submenu);
        }
        const std::string text(t.pszText);
        MENUITEM record{
            position, USHORT(t.afStyle | (submenu ? MIS_SUBMENU : 0)), t.afAttribute, t.id, submenu, 0};
        const SHORT inserted =
            SHORT1FROMMR(WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&record), MPFROMP(text.c_str())));
        // Continues from the index the menu reports: an item placed at 2 puts the next at 3. After
        // a refused item the position stays, so the next one takes its place.
        if (position != MIT_END && inserted != MIT_ERROR) position = SHORT(inserted + 1);
    }
}

// The submenu with `id` anywhere in `menu`, or null.
HWND SubmenuOf(HWND menu, ULONG id) {
    MENUITEM item{};
    if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(USHORT(id), TRUE), MPFROMP(&item))) return NULLHANDLE;
    return item.hwndSubMenu;
}

}  // namespace

BOOL wpInsertPopupMenuItems(WPObject* somSelf, HWND hwndMenu, ULONG iPosition, HMODULE hmod, ULONG menuId,
                            ULONG subMenuId) {
    using platform::wps::Fail;
    platform::wps::ObjectInstance* object = platform::wps::ObjectStore::Get().Find(somSelf);
    if (!object) return FALSE;
    const MENURESOURCE* resource = platform::FindMenuResource(hmod, menuId);
    const HWND target = subMenuId ? SubmenuOf(hwndMenu, subMenuId) : hwndMenu;
    // Both lookups finish before anything is inserted, so a missing resource or submenu leaves the
    // menu as it was. A subMenuId of 0 means hwndMenu itself.
    if (!resource || !target) return Fail(object, WPERR_MENU_NOT_FOUND);
    InsertItems(target, SHORT(iPosition), resource->items);
    return TRUE;
}
