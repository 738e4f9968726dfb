/*
 * Loads DRAVHOOK once, keeps its handle in a static variable and calls the export at
 * ORD_HOOKVERSION; a failed load or lookup gives 0.
 */
#include "wps/HookVersion.h"

#include "hook/HookExports.h"
#include "platform/dos_module.h"

namespace {

constexpr char kHookModule[] = "DRAVHOOK";

}  // namespace

ULONG QueryHookVersion() {
    static HMODULE hmodHook = NULLHANDLE;
    char failName[260] = {};
    if (!hmodHook && DosLoadModule(failName, sizeof failName, kHookModule, &hmodHook) != 0) return 0;
    PFN entry = nullptr;
    if (DosQueryProcAddr(hmodHook, ORD_HOOKVERSION, nullptr, &entry) != 0) return 0;
    return reinterpret_cast<PFN_HOOKVERSION>(entry)();
}
