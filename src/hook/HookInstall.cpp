// HookInstall and HookRemove: registering the three hooks with the window manager and releasing them.
#include <cstring>

#include "HookErrorBox.h"
#include "HookExports.h"
#include "HookRegistrations.h"
#include "platform/dos.h"

namespace {

constexpr char kModuleName[] = "DravHook";
constexpr char kWindowListClass[] = "WindowList";
constexpr char kFreeModuleCaption[] = "Error freeing hook module.";

// Whatever an earlier installation left set; results ignored, flags left for the reset.
void ReleaseEarlierInstall(HookShared& shared, HAB hab) {
    // Has to run before ResetState, which clears hmqWindowList: ReleaseHook needs the queue and
    // module handle that were used for setting.
    for (const HookRegistration& hook : kHookRegistrations) {
        if (shared.*hook.fSet) ReleaseHook(shared, hab, hook);
    }
    if (shared.hmodHook != NULLHANDLE) {
        DosFreeModule(shared.hmodHook);
        shared.hmodHook = NULLHANDLE;
    }
}

// A load failure is not tested: the hooks then fail to set and report themselves.
HMODULE LoadOwnModule() {
    char failName[260] = {};
    HMODULE hmod = NULLHANDLE;
    // The load adds a reference to the module, which keeps it in memory while hooks are set;
    // FreeModuleOnceUnhooked or the next HookInstall gives it back.
    DosLoadModule(failName, sizeof failName, kModuleName, &hmod);
    return hmod;
}

void ResetState(HookShared& shared, HWND hwndBar, ULONG location) {
    shared.hwndBar = hwndBar;
    // Asked of the window itself, so that a bar already on screen can be hidden without a show
    // request first.
    shared.fBarShown = WinIsWindowVisible(hwndBar);
    shared.location = location;
    shared.fWaitAck = FALSE;
    shared.fInputHook = TRUE;
    // Pixels count from 0: a screen 1024 wide has its last column at 1023, the value the edge test
    // compares with.
    shared.xMax = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - 1;
    shared.yMax = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - 1;
    shared.hwndWindowList = NULLHANDLE;
    shared.hmqWindowList = NULLHANDLE;
    shared.fCycling = FALSE;
    shared.fHotKeys = FALSE;
    shared.hotKeyFlags = kDefaultHotKeys.flags;
    shared.hotKeyScan1 = kDefaultHotKeys.scanForward;
    shared.hotKeyScan2 = kDefaultHotKeys.scanReverse;
    shared.fInputHookSet = FALSE;
    shared.fSendMsgHookSet = FALSE;
    shared.delay = 0;
    shared.fDelayPending = FALSE;
}

bool IsWindowListClient(HWND hwndClient) {
    char className[260] = {};
    return WinQueryClassName(hwndClient, sizeof className, className) == std::strlen(kWindowListClass) &&
           std::strcmp(className, kWindowListClass) == 0;
}

// The Window List is the top-level frame whose client has the class "WindowList".
void FindWindowList(HookShared& shared) {
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    for (HWND hwnd = WinGetNextWindow(henum); hwnd != NULLHANDLE; hwnd = WinGetNextWindow(henum)) {
        const HWND hwndClient = WinWindowFromID(hwnd, FID_CLIENT);
        if (hwndClient == NULLHANDLE || !IsWindowListClient(hwndClient)) continue;
        shared.hwndWindowList = hwndClient;
        // If no Window List is found, both fields keep the NULLHANDLE from ResetState, and
        // SetHooks then leaves out the send-message hook.
        shared.hmqWindowList = WinQueryWindowULong(hwndClient, QWL_HMQ);
        break;
    }
    WinEndEnumWindows(henum);
}

// A failure is shown and undoes nothing; the other hooks are set all the same.
void SetHooks(HookShared& shared, HAB hab) {
    for (const HookRegistration& hook : kHookRegistrations) {
        // Without that queue there is nowhere to set this hook; it is passed over without an error
        // box.
        if (hook.onWindowListQueue && shared.hmqWindowList == NULLHANDLE) continue;
        shared.*hook.fSet = SetHook(shared, hab, hook);
        if (!(shared.*hook.fSet)) HookErrorBox(hab, hook.pszSetCaption);
    }
}

void FreeModuleOnceUnhooked(HookShared& shared, HAB hab) {
    if (shared.hmodHook == NULLHANDLE) return;
    for (const HookRegistration& hook : kHookRegistrations) {
        // PM can still call into the module through a hook that is set, so the module must stay
        // loaded.
        if (shared.*hook.fSet) return;
    }
    const APIRET rc = DosFreeModule(shared.hmodHook);
    if (rc == NO_ERROR) {
        shared.hmodHook = NULLHANDLE;
        return;
    }
    // DosFreeModule reports only by return code. Storing it as PM error information lets
    // HookErrorBox find and show it.
    WinSetErrorInfo(MAKEERRORID(SEVERITY_ERROR, rc), SEI_DOSERROR, static_cast<ULONG>(rc));
    HookErrorBox(hab, kFreeModuleCaption);
}

}  // namespace

void HookInstall(HWND hwndBar, ULONG location) {
    HookShared& shared = SharedHookState();
    const HAB hab = WinQueryAnchorBlock(HWND_DESKTOP);
    ReleaseEarlierInstall(shared, hab);
    // The handle must be stored before SetHooks, which passes it to PM, and FindWindowList must
    // follow ResetState, which would wipe its result.
    shared.hmodHook = LoadOwnModule();
    ResetState(shared, hwndBar, location);
    FindWindowList(shared);
    SetHooks(shared, hab);
}

void HookRemove() {
    HookShared& shared = SharedHookState();
    const HAB hab = WinQueryAnchorBlock(HWND_DESKTOP);
    for (const HookRegistration& hook : kHookRegistrations) {
        if (!(shared.*hook.fSet)) continue;
        // A failed release leaves the flag set, which keeps the module loaded and lets a later
        // HookRemove try again.
        shared.*hook.fSet = !ReleaseHook(shared, hab, hook);
        if (shared.*hook.fSet) HookErrorBox(hab, hook.pszReleaseCaption);
    }
    FreeModuleOnceUnhooked(shared, hab);
}
