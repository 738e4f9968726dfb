#include "bar/HookImports.h"

#include "platform/dos_module.h"

namespace {

constexpr char kHookModuleName[] = "DravHook";
constexpr ULONG kFailNameBytes = 260;

void NoInstall(HWND, ULONG) {}
void NoArguments() {}
void NoFlag(BOOL) {}
void NoValue(ULONG) {}
void NoHotKeys(ULONG, UCHAR, UCHAR) {}
ULONG NoVersion() {
    return 0;
}

template <typename Entry>
void Fetch(HMODULE hmod, ULONG ordinal, Entry& entry) {
    PFN pfn = nullptr;
    if (hmod != NULLHANDLE && DosQueryProcAddr(hmod, ordinal, nullptr, &pfn) == NO_ERROR && pfn != nullptr)
        entry = reinterpret_cast<Entry>(pfn);
}

HookImports LoadHookImports() {
    HookImports imports{NoInstall, NoArguments, NoValue, NoArguments, NoFlag,
                        NoFlag,    NoHotKeys,   NoValue, NoVersion};
    char failName[kFailNameBytes] = "";
    HMODULE hmod = NULLHANDLE;
    if (DosLoadModule(failName, sizeof failName, kHookModuleName, &hmod) != NO_ERROR) return imports;
    Fetch(hmod, ORD_HOOKINSTALL, imports.HookInstall);
    Fetch(hmod, ORD_HOOKREMOVE, imports.HookRemove);
    Fetch(hmod, ORD_HOOKSETNEWDRAVLENLOCATION, imports.HookSetNewDravlenLocation);
    Fetch(hmod, ORD_HOOKSHOWDRAVLENACKNOWLEDGE, imports.HookShowDravlenAcknowledge);
    Fetch(hmod, ORD_HOOKENABLEINPUTHOOK, imports.HookEnableInputHook);
    Fetch(hmod, ORD_HOOKENABLEHOTKEYS, imports.HookEnableHotKeys);
    Fetch(hmod, ORD_HOOKSETHOTKEYS, imports.HookSetHotKeys);
    Fetch(hmod, ORD_HOOKSETDELAY, imports.HookSetDelay);
    Fetch(hmod, ORD_HOOKVERSION, imports.HookVersion);
    return imports;
}

}  // namespace

const HookImports& Hook() {
    static const HookImports imports = LoadHookImports();
    return imports;
}
