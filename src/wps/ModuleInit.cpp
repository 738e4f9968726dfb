// Module initialisation: the loader has run the static constructors; keep the module handle, through which
// the resources (menus, icon, dialogs) are found.
#include "platform/dos_module.h"
#include "wps/DravlenClass.h"
#include "wps/ProcessWords.h"

ULONG DosModuleInitTerm(HMODULE hmod, ULONG flag) {
    if (flag == DLL_INIT) hmodDravlen = hmod;
    return 1;
}
