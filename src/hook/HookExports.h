// DRAVHOOK's nine exports, with the ordinals by which DRAVLEN imports them (DosQueryProcAddr) and the
// matching entry-point types.
#pragma once

#include "platform/types.h"

inline constexpr ULONG HOOK_VERSION =
    0x01060004;  // release 2.62 (262) in the high half, revision 4 in the low

enum HookOrdinal : ULONG {
    ORD_HOOKINSTALL = 1,
    ORD_HOOKREMOVE = 2,
    ORD_HOOKSETNEWDRAVLENLOCATION = 3,
    ORD_HOOKSHOWDRAVLENACKNOWLEDGE = 4,
    ORD_HOOKENABLEINPUTHOOK = 5,
    ORD_HOOKENABLEHOTKEYS = 6,
    ORD_HOOKSETHOTKEYS = 7,
    ORD_HOOKSETDELAY = 8,
    ORD_HOOKVERSION = 9,
};

using PFN_HOOKINSTALL = void (*)(HWND hwndBar, ULONG location);
using PFN_HOOKREMOVE = void (*)();
using PFN_HOOKSETNEWDRAVLENLOCATION = void (*)(ULONG location);
using PFN_HOOKSHOWDRAVLENACKNOWLEDGE = void (*)();
using PFN_HOOKENABLEINPUTHOOK = void (*)(BOOL fEnable);
using PFN_HOOKENABLEHOTKEYS = void (*)(BOOL fEnable);
using PFN_HOOKSETHOTKEYS = void (*)(ULONG flags, UCHAR scanForward, UCHAR scanReverse);
using PFN_HOOKSETDELAY = void (*)(ULONG delay);
using PFN_HOOKVERSION = ULONG (*)();

extern "C" {

// Installs, or releases and reinstalls, the three hooks for the bar window at the location code given.
void HookInstall(HWND hwndBar, ULONG location);
// Releases the hooks and, once none is held any more, the module handle.
void HookRemove();

// The setters store their argument and do nothing else.
void HookSetNewDravlenLocation(ULONG location);
void HookShowDravlenAcknowledge();
void HookEnableInputHook(BOOL fEnable);
void HookEnableHotKeys(BOOL fEnable);
void HookSetHotKeys(ULONG flags, UCHAR scanForward, UCHAR scanReverse);
void HookSetDelay(ULONG delay);

ULONG HookVersion();

}  // extern "C"
