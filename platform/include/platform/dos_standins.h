// Stand-ins for a module's exports: a host that must follow what a loaded module is told (the native
// desktop re-grabbing the hot keys whenever DRAVHOOK is given new ones) makes DosQueryProcAddr answer a
// function of its own for one ordinal; the stand-in calls the module's own entry. Not part of the system's
// API, and set before the callers look the export up.
#pragma once

#include "platform/types.h"

namespace platform::dos {

// From now on DosQueryProcAddr of `ordinal` in the module named `moduleName` (as DosLoadModule names it)
// answers `standIn`; null gives the module's own entry back.
void SetExportStandIn(const char* moduleName, ULONG ordinal, PFN standIn);
// The module's own entry for `ordinal`, whatever stands in for it; null when it has none.
PFN ModuleOwnExport(HMODULE hmod, ULONG ordinal);

}  // namespace platform::dos
