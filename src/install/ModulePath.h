// The full path of DRAVINST's own module file, which dravlenLoadFuncs registers the functions from.
//
// Standard types only (see Release20.h for why).
#pragma once

#include <cstddef>

namespace dravinst {

inline constexpr std::size_t kModulePathSize = 260;

// Filled when the module is loaded into a process (ModuleInit.cpp); empty when that failed, and then the
// module refuses every call. Module data are per process.
extern char modulePath[kModulePathSize];

// Writes the full path of the module file that holds `address` into `path` (`size` bytes, terminator
// included). False when the path cannot be determined or does not fit.
bool QueryModulePath(const void* address, char* path, std::size_t size);

}  // namespace dravinst
