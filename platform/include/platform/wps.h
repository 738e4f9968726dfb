// The object desktop as a class library sees it: SOM-style identifiers, class objects and metaclasses,
// classes built by a module's class-creation export, instance and class methods that a subclass overrides
// and that reach their parent's implementation, the objects' use lists, memory, errors, titles, icons,
// views, popup menus and help.
//
// A class library module exports, through its export table (dos_module.h), a class-creation function
// "<Class>NewClass" (SOMNEWCLASS). WinRegisterObjectClass loads the module, calls that export and then the
// new class's wpclsInitData. The creation function builds its metaclass and its class with somBuildClass,
// naming the parent class and the methods it overrides (by name); every other method is inherited. An
// override reaches the implementation of the parent class through somParentResolve:
//
//     HWND Dravlen_wpOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param) {
//         auto parent = reinterpret_cast<PFN_wpOpen>(somParentResolve(DravlenClass,
//         somIdFromString("wpOpen"))); return parent(somSelf, hwndCnr, ulView, param);
//     }
//
// The built-in classes are "WPObject" (the root, with the default behaviour of every method below),
// "WPAbstract" (objects that live only in the desktop's own store), "WPDesktop", and their metaclasses
// "M_WPObject", "M_WPAbstract" and "M_WPDesktop". M_WPDesktop offers wpclsQueryObjectFromFrame from system
// version 20.30 on (the Warp level, DosQuerySysInfo), so that code written for older systems can be tested
// against a desktop that lacks it.
//
// The desktop's window, its objects drawn as icons with titles, and the help window are in wps_desktop.h.
#pragma once

#include "platform/types.h"

// Every object of the model; a class is an object too, whose class is its metaclass.
struct SOMObject;
using SOMClass = SOMObject;
using WPObject = SOMObject;

// An identifier made from a name: the same name always gives the same identifier.
struct somIdName;
using somId = const somIdName*;

// A method's entry point; cast to the method's own signature (the PFN_ types below) before calling.
using somMethodPtr = PFN;

// ----- Building classes ----------------------------------------------------------------------------------

// One overridden method: its name and the subclass's implementation.
struct SOMOVERRIDE {
    PCSZ pszMethod;
    somMethodPtr method;
};

// What somBuildClass needs to make a class object. The parent and the metaclass must exist already
// (somFindClass, or the class data of a class built before).
struct SOMCLASSINFO {
    PCSZ pszClassName;
    SOMClass* parentClass;
    SOMClass* metaclass;  // null: the parent's metaclass
    ULONG majorVersion;
    ULONG minorVersion;
    ULONG cbInstanceData;  // bytes of instance data the class adds (wpQueryInstanceData)
    const SOMOVERRIDE* overrides;
    ULONG cOverrides;
};

// The class data a class library exports for each class: the class object once built.
struct SOMCLASSDATA {
    SOMClass* classObject;
};
// The auxiliary class data: the parent class of the class once built.
struct SOMCCLASSDATA {
    SOMClass* parentClass;
};

// A class-creation export: builds the class once and returns it; null when the requested version (major,
// minor) is newer than the class's. Version 0.0 asks for any.
using SOMNEWCLASS = SOMClass* (*)(ULONG majorVersion, ULONG minorVersion);

// Method signatures, for somParentResolve and somFindMethod.
struct _ICONINFO;
using PFN_wpOpen = HWND (*)(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param);
using PFN_wpModifyPopupMenu = BOOL (*)(WPObject* somSelf, HWND hwndMenu, HWND hwndCnr, ULONG iPosition);
using PFN_wpMenuItemSelected = BOOL (*)(WPObject* somSelf, HWND hwndFrame, ULONG ulMenuId);
using PFN_wpSetStyle = BOOL (*)(WPObject* somSelf, ULONG ulNewStyle);
using PFN_wpclsInitData = void (*)(SOMClass* somSelf);
using PFN_wpclsQueryIconData = ULONG (*)(SOMClass* somSelf, _ICONINFO* pIconInfo);
using PFN_wpclsQueryStyle = ULONG (*)(SOMClass* somSelf);
using PFN_wpclsQueryDefaultView = ULONG (*)(SOMClass* somSelf);
using PFN_wpclsQueryDefaultHelp = BOOL (*)(SOMClass* somSelf, PULONG pHelpPanelId, PSZ pszHelpLibrary);
// wpclsQueryObjectFromFrame's signature when reached through its entry point: the class object, the frame.
using PFNOBJECTFROMFRAME = WPObject* (*)(SOMClass* somSelf, HWND hwndFrame);

// ----- Records -------------------------------------------------------------------------------------------

// wpclsQueryIconData: where the class icon comes from. Pointer-wide fields make it 40 bytes here (28 on
// the original 32-bit system); the size the method returns is sizeof(ICONINFO).
inline constexpr ULONG ICON_FILE = 1;
inline constexpr ULONG ICON_RESOURCE = 2;
inline constexpr ULONG ICON_DATA = 3;
struct _ICONINFO {
    ULONG cb;
    ULONG fFormat;  // ICON_FILE, ICON_RESOURCE or ICON_DATA
    PSZ pszFileName;
    HMODULE hmod;
    ULONG resid;
    ULONG cbIconData;
    PVOID pIconData;
};
using ICONINFO = _ICONINFO;
using PICONINFO = ICONINFO*;
static_assert(sizeof(ICONINFO) == 40);

// A use-list entry. For USAGE_OPENVIEW a VIEWITEM follows it directly in memory.
inline constexpr ULONG USAGE_MEMORY = 1;
inline constexpr ULONG USAGE_OPENVIEW = 5;
struct USEITEM {
    ULONG type;
    USEITEM* pNext;
};
using PUSEITEM = USEITEM*;
static_assert(sizeof(USEITEM) == 16);

struct VIEWITEM {
    ULONG view;
    HWND handle;  // the view's frame window
    ULONG ulViewState;
    HWND hwndCnr;
    PVOID pRecord;
};
using PVIEWITEM = VIEWITEM*;
static_assert(sizeof(VIEWITEM) == 24);

inline constexpr ULONG CCHMAXPATH = 260;

// Views.
inline constexpr ULONG OPEN_DEFAULT = 0;
inline constexpr ULONG OPEN_SETTINGS = 2;

// Popup menu ids of the desktop: the Open submenu, and Help.
inline constexpr ULONG WPMENUID_OPEN = 1;
inline constexpr ULONG WPMENUID_HELP = 3;

// Object styles (wpSetStyle, wpQueryStyle) and class styles (wpclsQueryStyle).
inline constexpr ULONG OBJSTYLE_NOCOPY = 0x0008;
inline constexpr ULONG OBJSTYLE_TEMPLATE = 0x0020;
inline constexpr ULONG OBJSTYLE_NOPRINT = 0x0080;
inline constexpr ULONG OBJSTYLE_NOSETTINGS = 0x0400;
inline constexpr ULONG OBJSTYLE_NODROP = 0x1000;
inline constexpr ULONG OBJSTYLE_NODROPON = 0x2000;

// wpQueryError codes (the desktop's own).
inline constexpr ULONG WPERR_PROTECTED_CLASS = 0x1700;
inline constexpr ULONG WPERR_INVALID_OBJECT = 0x1701;
inline constexpr ULONG WPERR_NOT_ENOUGH_MEMORY = 0x1702;
inline constexpr ULONG WPERR_INVALID_POINTER = 0x1703;
inline constexpr ULONG WPERR_ALREADY_ON_LIST = 0x1704;
inline constexpr ULONG WPERR_NOT_ON_LIST = 0x1705;
inline constexpr ULONG WPERR_HELP_NOT_FOUND = 0x1706;
inline constexpr ULONG WPERR_MENU_NOT_FOUND = 0x1707;

extern "C" {

// ----- Identifiers and classes ---------------------------------------------------------------------------

// Null for a null name.
somId somIdFromString(PCSZ pszName);
// The id's name, or null.
PCSZ somStringFromId(somId id);

// The class manager: the class object registered under the identifier, or null.
SOMClass* somFindClass(somId classId);
// The object's class; for a class object, its metaclass. Null for null.
SOMClass* somGetClass(SOMObject* somSelf);
// The class's name, or null.
PCSZ somGetName(SOMClass* cls);
// The class's parent class, or null for the root.
SOMClass* somGetParent(SOMClass* cls);
// Whether the object's class has the method.
BOOL somRespondsTo(SOMObject* somSelf, somId methodId);
// The entry point of a method of the class's instances (for a metaclass: a class method); FALSE when the
// class has no such method.
BOOL somFindMethod(SOMClass* cls, somId methodId, somMethodPtr* pMethod);

// Builds a class object (and registers it with the class manager under its name); null when a class of
// that name exists, the parent is missing or an override names a method the parent does not have.
SOMClass* somBuildClass(const SOMCLASSINFO* info);
// The implementation of the method that the parent of `cls` has (its own or inherited); null if none.
somMethodPtr somParentResolve(SOMClass* cls, somId methodId);

// Loads the module `pszModName` (DosLoadModule), calls its export "<pszClassName>NewClass" through the
// module's export table and the new class's wpclsInitData. FALSE when the module, the export or the class
// cannot be had. The module stays loaded.
BOOL WinRegisterObjectClass(PCSZ pszClassName, PCSZ pszModName);

// ----- Objects -------------------------------------------------------------------------------------------

// A new object of the class with the title, on the desktop (wps_desktop.h draws it); wpSetStyle(0) is
// called on it so that the class's style rules apply from the start. Null for a null class.
WPObject* wpclsNew(SOMClass* somSelf, PCSZ pszTitle);
// Closes the object's views and removes it from the desktop. FALSE for an object that does not exist.
BOOL wpDelete(WPObject* somSelf);

// ----- Instance methods (dispatched through the object's class) ------------------------------------------

// Opens a view: OPEN_DEFAULT opens the class's default view. The view's frame, or null. Default: null.
HWND wpOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param);
// Lets the object add items to its popup menu before it is shown; iPosition is where items go. Default:
// TRUE, nothing added.
BOOL wpModifyPopupMenu(WPObject* somSelf, HWND hwndMenu, HWND hwndCnr, ULONG iPosition);
// A popup menu item was chosen. Default: Help (WPMENUID_HELP) shows the class's default help; anything
// else FALSE.
BOOL wpMenuItemSelected(WPObject* somSelf, HWND hwndFrame, ULONG ulMenuId);
// Sets the object's style. Default: stores it, TRUE.
BOOL wpSetStyle(WPObject* somSelf, ULONG ulNewStyle);
ULONG wpQueryStyle(WPObject* somSelf);

// Closes every open view of the object by sending WM_CLOSE to each view's frame. TRUE when it had any.
BOOL wpClose(WPObject* somSelf);
// Shows the help panel from the help library (wps_desktop.h) in the help window. FALSE, with wpQueryError,
// when the library or the panel is missing.
BOOL wpDisplayHelp(WPObject* somSelf, ULONG HelpPanelId, PCSZ HelpLibrary);
// Inserts the items of menu resource `menuId` of module `hmod` into hwndMenu at iPosition, or, when
// subMenuId is not 0, at iPosition of the submenu with that id. FALSE (wpQueryError) if either is missing.
BOOL wpInsertPopupMenuItems(WPObject* somSelf, HWND hwndMenu, ULONG iPosition, HMODULE hmod, ULONG menuId,
                            ULONG subMenuId);

// Memory owned by the object, freed with it. wpAllocMem: null with *prc set when none can be had.
PBYTE wpAllocMem(WPObject* somSelf, ULONG cbBytes, PULONG prc);
// FALSE (wpQueryError WPERR_INVALID_POINTER) for a block the object did not allocate.
BOOL wpFreeMem(WPObject* somSelf, PBYTE pByte);
// The code of the object's last failed method, 0 when none failed.
ULONG wpQueryError(WPObject* somSelf);

// Use lists. wpAddToObjUseList fails for a null item or one already on the list; wpDeleteFromObjUseList
// for one that is not on it. While a USAGE_OPENVIEW item is on the list the object is shown open.
BOOL wpAddToObjUseList(WPObject* somSelf, PUSEITEM pUseItem);
BOOL wpDeleteFromObjUseList(WPObject* somSelf, PUSEITEM pUseItem);
// The item after pUseItem (null: the first) of the given type, or null.
PUSEITEM wpFindUseItem(WPObject* somSelf, ULONG type, PUSEITEM pCurrentItem);

// The object's title (null for a null object) and a new one.
PSZ wpQueryTitle(WPObject* somSelf);
BOOL wpSetTitle(WPObject* somSelf, PCSZ pszNewTitle);
// The object's icon, loaded from its class's wpclsQueryIconData on first asking; 0 when there is none.
HPOINTER wpQueryIcon(WPObject* somSelf);

// ----- Class methods (dispatched through the class's metaclass) ------------------------------------------

// Called once when the class is registered. Default: nothing.
void wpclsInitData(SOMClass* somSelf);
// Fills the icon information (when not null) and returns its size. Default: 0, no icon.
ULONG wpclsQueryIconData(SOMClass* somSelf, PICONINFO pIconInfo);
// The class style. Default: 0.
ULONG wpclsQueryStyle(SOMClass* somSelf);
// The view OPEN_DEFAULT opens. Default: OPEN_SETTINGS.
ULONG wpclsQueryDefaultView(SOMClass* somSelf);
// The default help panel and library (buffer of CCHMAXPATH). Default: FALSE, nothing written.
BOOL wpclsQueryDefaultHelp(SOMClass* somSelf, PULONG pHelpPanelId, PSZ pszHelpLibrary);
// Class method of "WPDesktop": the object whose open view (a use-list view item) is the frame, or null.
WPObject* wpclsQueryObjectFromFrame(SOMClass* somSelf, HWND hwndFrame);

}  // extern "C"

namespace platform::wps {

// The system's colour palette and font palette: windows of the object desktop from which a person drags a
// colour or a font with mouse button 1 and drops it on any window, which gets it as a presentation
// parameter (a colour as PP_BACKGROUNDCOLOR, with Ctrl held as PP_FOREGROUNDCOLOR; a font as
// PP_FONTNAMESIZE). Each opens on the object desktop's thread (on the calling thread when no desktop runs),
// or comes to the top when it is open already. The palette's frame, or 0.
HWND OpenColorPalette();
HWND OpenFontPalette();

}  // namespace platform::wps
