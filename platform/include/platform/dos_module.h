// Modules of the control program: shared libraries found by name on the module path.
//
// A module name ("DravHook") names the file lib<name in lower case>.so in one of the folders of the
// environment variable DRAVLEN_MODULE_PATH (colon separated), searched in order; a name that contains a
// slash is a file path. Exports by ordinal come from the module's export table (below).
#pragma once

#include "platform/types.h"

// One entry of a module's export table. A module's table is an array ended by an entry whose ordinal is 0,
// returned by a function the module defines with C linkage under the name DOS_EXPORT_TABLE_SYMBOL:
//     const EXPORTENTRY kExports[] = {{1, "HookInstall", PFN(&HookInstall)}, {0, nullptr, nullptr}};
//     extern "C" const EXPORTENTRY* DosExportTable() { return kExports; }
// A function, not the array itself: every module defines the name, and the address sanitizer takes data of
// one name in two loaded modules for a violation of the one-definition rule.
struct EXPORTENTRY {
    ULONG ordinal;
    PCSZ name;
    PFN entry;
};
inline constexpr char DOS_EXPORT_TABLE_SYMBOL[] = "DosExportTable";
using PFNEXPORTTABLE = const EXPORTENTRY* (*)();

// A module's initialisation and termination entry, found under DOS_INITTERM_SYMBOL (C linkage) when the
// module defines it: called with DLL_INIT after the first DosLoadModule (the module's static constructors
// have run by then) and with DLL_TERM before the last DosFreeModule unloads it. It returns 1.
inline constexpr ULONG DLL_INIT = 0;
inline constexpr ULONG DLL_TERM = 1;
using PFNDLLINITTERM = ULONG (*)(HMODULE hmod, ULONG flag);
inline constexpr char DOS_INITTERM_SYMBOL[] = "DosModuleInitTerm";

// Loads a module (counted: each load needs a DosFreeModule). On failure the name of the module that could
// not be loaded (the asked one, or a library it needs) is copied into pszFailName (cbFailName bytes).
APIRET DosLoadModule(PSZ pszFailName, ULONG cbFailName, PCSZ pszModName, PHMODULE phmod);

APIRET DosFreeModule(HMODULE hmod);

// The handle of a module already in the process (by module name or file path), without adding a use.
APIRET DosQueryModuleHandle(PCSZ pszModName, PHMODULE phmod);

// The entry with `ordinal` in the export table, or, with ordinal 0, the export named `pszName` (the table's
// entry of that name, else the library's symbol).
APIRET DosQueryProcAddr(HMODULE hmod, ULONG ordinal, PCSZ pszName, PFN* ppfn);

// The module's full file path.
APIRET DosQueryModuleName(HMODULE hmod, ULONG cbName, PCH pchName);

// The module that holds `address`: its handle, its name (the file's module name in upper case, "DRAVLEN"
// for libdravlen.so), the 0-based number of its loaded segment that holds the address and the offset in it.
APIRET DosQueryModFromEIP(PHMODULE phmod, PULONG pulObjNum, ULONG cbName, PCH pchName, PULONG pulOffset,
                          PVOID address);
