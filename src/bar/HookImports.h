// DRAVHOOK's exports as DRAVLEN reaches them: the module is loaded by name once per process and each export
// is fetched from it by ordinal, never linked by name.
#pragma once

#include "hook/HookExports.h"

struct HookImports {
    PFN_HOOKINSTALL HookInstall;
    PFN_HOOKREMOVE HookRemove;
    PFN_HOOKSETNEWDRAVLENLOCATION HookSetNewDravlenLocation;
    PFN_HOOKSHOWDRAVLENACKNOWLEDGE HookShowDravlenAcknowledge;
    PFN_HOOKENABLEINPUTHOOK HookEnableInputHook;
    PFN_HOOKENABLEHOTKEYS HookEnableHotKeys;
    PFN_HOOKSETHOTKEYS HookSetHotKeys;
    PFN_HOOKSETDELAY HookSetDelay;
    PFN_HOOKVERSION HookVersion;
};

// The entry points, fetched at the first call. When the module or an export cannot be found the entry does
// nothing (HookVersion answers 0), so a missing module shows as a bar that never appears, not as a crash.
const HookImports& Hook();
