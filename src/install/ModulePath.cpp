// The path of the module holding an address, asked from the control program.
#include "install/ModulePath.h"

#include "platform/dos.h"

namespace dravinst {

bool QueryModulePath(const void* address, char* path, std::size_t size) {
    HMODULE hmod = NULLHANDLE;
    ULONG segment = 0;
    ULONG offset = 0;
    char moduleName[kModulePathSize];
    if (DosQueryModFromEIP(&hmod, &segment, sizeof moduleName, moduleName, &offset,
                           const_cast<void*>(address)) != NO_ERROR ||
        hmod == NULLHANDLE) {
        return false;
    }
    return DosQueryModuleName(hmod, static_cast<ULONG>(size), path) == NO_ERROR;
}

}  // namespace dravinst
