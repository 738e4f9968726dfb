// DRAVLEN's classes: `Dravlen` (parent WPAbstract, metaclass M_Dravlen) and `M_Dravlen` (parent
// M_WPAbstract), both version 1.2, no instance data. The desktop reaches them through the module's exports,
// by ordinal (ExportTable.cpp):
//
//     1 DravlenNewClass      2 DravlenCClassData     3 DravlenClassData
//     4 M_DravlenNewClass    5 M_DravlenClassData    6 M_DravlenCClassData
//
// A host registers the class with WinRegisterObjectClass("Dravlen", "DRAVLEN"), makes an object with
// wpclsNew and opens it with wpOpen(object, hwndCnr, OPEN_DEFAULT, 0): that starts the bar.
#pragma once

#include "platform/wps.h"

enum DravlenOrdinal : ULONG {
    ORD_DRAVLENNEWCLASS = 1,
    ORD_DRAVLENCCLASSDATA = 2,
    ORD_DRAVLENCLASSDATA = 3,
    ORD_M_DRAVLENNEWCLASS = 4,
    ORD_M_DRAVLENCLASSDATA = 5,
    ORD_M_DRAVLENCCLASSDATA = 6,
};

extern "C" {

// Build the class (once, its parent and metaclass first) and return it; null when the requested version is
// newer than 1.2.
SOMClass* DravlenNewClass(ULONG majorVersion, ULONG minorVersion);
SOMClass* M_DravlenNewClass(ULONG majorVersion, ULONG minorVersion);

extern SOMCLASSDATA DravlenClassData;
extern SOMCCLASSDATA DravlenCClassData;
extern SOMCLASSDATA M_DravlenClassData;
extern SOMCCLASSDATA M_DravlenCClassData;

// The module's initialisation and termination entry: saves the module handle on load; returns 1.
ULONG DosModuleInitTerm(HMODULE hmod, ULONG flag);

}  // extern "C"
