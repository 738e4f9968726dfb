// The resources of a module: dialog templates, menus, pointers and icons.
//
// A shared library that has resources defines one ResourceTable under the symbol named by
// RESOURCE_TABLE_SYMBOL, with C linkage:
//
//     extern "C" const ResourceTable ModuleResources = {RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION,
//                                                       kDialogs, kMenus, kPointers};
//
// A program's own resources (module handle NULLHANDLE) are a table under PROGRAM_RESOURCE_TABLE_SYMBOL,
// which the program exports (CMake: ENABLE_EXPORTS). The two names differ so that a program's table never
// interposes on the table of a library it loads.
//
// Everything in it is constant data written in C++; every field has a default, so designated initialisers
// name only what an entry needs. Pointers and icons are PNG files embedded at build time by the CMake
// function dravlen_embed_png (platform/gpi/EmbedPng.cmake).
// WinLoadDlg, WinLoadMenu and WinLoadPointer find the table through the module handle.
#pragma once

#include <span>
#include <string_view>

#include "platform/types.h"

inline constexpr char RESOURCE_TABLE_SYMBOL[] = "ModuleResources";
inline constexpr char PROGRAM_RESOURCE_TABLE_SYMBOL[] = "ProgramResources";
inline constexpr ULONG RESOURCE_TABLE_MAGIC = 0x53455244;  // "DRES"
inline constexpr ULONG RESOURCE_TABLE_VERSION = 1;

// A presentation parameter of a dialog item: a text (PP_FONTNAMESIZE "8.Helv", stored with its
// terminating zero) or, when `text` is empty, a 4-byte value (a colour or a colour index).
struct PRESPARAMTEMPLATE {
    ULONG id{};
    std::string_view text{};
    LONG value{};
};

// A dialog item: the dialog frame itself (the root of a template) or a control. Position and size are in
// dialog units, relative to the parent (for a root with FS_MOUSEALIGN, to the pointer), origin at its
// lower-left corner. A class is a registered class name or a system class such as "#3". An icon static names
// its pointer resource in its text ("#14").
struct DLGITEMTEMPLATE {
    std::string_view pszClass{};
    std::string_view pszText{};
    ULONG flStyle{};
    USHORT id{};
    SHORT x{};
    SHORT y{};
    SHORT cx{};
    SHORT cy{};
    std::span<const PRESPARAMTEMPLATE> presParams{};
    const void* pCtlData{};  // control data, cbCtlData bytes, or null
    ULONG cbCtlData{};
    std::span<const DLGITEMTEMPLATE> children{};
};

// A menu item: text with "~" before the mnemonic character (empty for a separator), command id, MIS_*
// style, MIA_* attributes, and the items of its submenu when it has one.
struct MENUITEMTEMPLATE {
    std::string_view pszText{};
    USHORT id{};
    USHORT afStyle{};
    USHORT afAttribute{};
    std::span<const MENUITEMTEMPLATE> submenu{};
};

struct DIALOGRESOURCE {
    ULONG id{};
    DLGITEMTEMPLATE dialog{};
};

struct MENURESOURCE {
    ULONG id{};
    std::span<const MENUITEMTEMPLATE> items{};
};

// A pointer or icon: a PNG image (32 x 32, or scaled to it) and, optionally, a 16 x 16 one (else the big one
// scaled down serves), with the hot spot counted from the lower-left corner of the 32 x 32 image.
struct POINTERRESOURCE {
    ULONG id{};
    std::span<const BYTE> png{};
    std::span<const BYTE> pngMini{};
    POINTL hotspot{};
    BOOL fPointer{};  // FALSE for an icon
};

struct ResourceTable {
    ULONG magic{};    // RESOURCE_TABLE_MAGIC
    ULONG version{};  // RESOURCE_TABLE_VERSION
    std::span<const DIALOGRESOURCE> dialogs{};
    std::span<const MENURESOURCE> menus{};
    std::span<const POINTERRESOURCE> pointers{};
};

namespace platform {

// The resource table of module `hmod` (NULLHANDLE: the program itself), or null with the error information
// set: PMERR_INVALID_MODULE for a module without a table, PMERR_INV_RESOURCE_FORMAT for a damaged one.
const ResourceTable* QueryResourceTable(HMODULE hmod);

// One resource of the module, or null with PMERR_RESOURCE_NOT_FOUND when the table has no such id.
const DIALOGRESOURCE* FindDialogResource(HMODULE hmod, ULONG id);
const MENURESOURCE* FindMenuResource(HMODULE hmod, ULONG id);
const POINTERRESOURCE* FindPointerResource(HMODULE hmod, ULONG id);

}  // namespace platform
