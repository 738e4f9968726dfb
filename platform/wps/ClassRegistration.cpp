// Registering a class from a class library module: load the module, call its class-creation export.
#include <string>

#include "platform/dos_module.h"
#include "platform/wps.h"

// Returns TRUE at once for a class name that is already known, without loading the module.
// Otherwise it loads the module, calls the export named after the class ("Foo" needs
// "FooNewClass") and initialises the class data. Later failures free the module; success keeps it
// loaded, since the class's code lives there.
BOOL WinRegisterObjectClass(PCSZ pszClassName, PCSZ pszModName) {
    if (!pszClassName || !pszModName) return FALSE;
    if (somFindClass(somIdFromString(pszClassName))) return TRUE;
    char failName[CCHMAXPATH] = {};
    HMODULE hmod = NULLHANDLE;
    if (DosLoadModule(failName, sizeof failName, pszModName, &hmod) != 0) return FALSE;
    const std::string exportName = std::string(pszClassName) + "NewClass";
    PFN entry = nullptr;
    if (DosQueryProcAddr(hmod, 0, exportName.c_str(), &entry) != 0) {
        DosFreeModule(hmod);
        return FALSE;
    }
    SOMClass* cls = reinterpret_cast<SOMNEWCLASS>(entry)(0, 0);
    if (!cls) {
        DosFreeModule(hmod);
        return FALSE;
    }
    wpclsInitData(cls);
    return TRUE;
}
