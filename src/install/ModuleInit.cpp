// Module initialisation: runs once in each process that loads DRAVINST and fills modulePath.
//
// An ELF initialiser has no way to make the loader refuse the library. A module that cannot learn its own
// path therefore says so on the standard error stream and stays in the process inert: with modulePath
// empty every function answers 40 (REXX error 40) and nothing gets registered. Unloading needs no work.
#include <cstdio>

#include "install/ModulePath.h"

namespace dravinst {

char modulePath[kModulePathSize];

namespace {

[[gnu::constructor]] void InitializeModule() {
    if (!QueryModulePath(reinterpret_cast<const void*>(&InitializeModule), modulePath, sizeof modulePath)) {
        modulePath[0] = '\0';
        std::fputs("DRAVINST: the path of the module cannot be determined; the module is not loaded\n",
                   stderr);
    }
}

}  // namespace
}  // namespace dravinst
