#include "bar/BarWindow.h"

#include "bar/BarMessages.h"
#include "bar/CycleWindow.h"
#include "bar/HookImports.h"
#include "bar/SystemVersion.h"
#include "platform/win_presparams.h"
#include "tasks/FlyoverWindow.h"
#include "tasks/IconCache.h"
#include "tasks/IgnoreList.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TaskList.h"
#include "tasks/TaskListContext.h"
#include "tasks/TextSettings.h"

namespace {

constexpr ULONG kBarClassStyle = CS_SYNCPAINT | CS_SAVEBITS | CS_CLIPSIBLINGS | CS_CLIPCHILDREN;
static_assert(kBarClassStyle == 0x36000000);
constexpr ULONG kBarWindowId = 0xFFFF;
constexpr char kBarFont[] = "8.Helv";

bool barClassRegistered = false;

}  // namespace

BarWindow::BarWindow(HMODULE hmodResources, HWND hwndAgent)
    : hwndAgent(hwndAgent), hmodResources(hmodResources) {
    if (!barClassRegistered) {
        RegisterClass(kBarClass, kBarClassStyle, 0);
        barClassRegistered = true;
    }
    TextSettingsLoad();
    cxIcon = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
    cxIconHalf = cxIcon / 2;
    cyIcon = WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
    cyIconHalf = cyIcon / 2;
    cxScreen = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    cyScreen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    LoadBarSettings();
    pIndicator = new IndicatorWindow();
    CreateWindow(HWND_DESKTOP, kBarClass, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, kBarWindowId);
    WinSetPresParam(hwnd, PP_FONTNAMESIZE, sizeof kBarFont, const_cast<char*>(kBarFont));
    ahptrArrows[0] = WinLoadPointer(HWND_DESKTOP, hmodResources, IDP_ARROW_LEFT);
    aswpArrows[0].hwnd = CreateArrowButton(ahptrArrows[0], ID_ARROW_LOW);
    ahptrArrows[1] = WinLoadPointer(HWND_DESKTOP, hmodResources, IDP_ARROW_RIGHT);
    aswpArrows[1].hwnd = CreateArrowButton(ahptrArrows[1], ID_ARROW_HIGH);
    ComputeBarGeometry();
    pIgnoreList = new IgnoreList();
    pIconCache = new IconCache();
    TaskListContext::SetUp(pIgnoreList, pIconCache);
    pCycleWindow = new CycleWindow(hmodResources, this);
    // Last, so that a failure while the bar is being built (which leaves no bar to delete) never leaves
    // DRAVHOOK's hooks installed for a window that is gone.
    WireHook();
}

BarWindow::~BarWindow() {
    Hook().HookRemove();
    // Open only when a failure ended the bar thread inside the notebook's loop: its pages refer to the bar.
    if (hwndSettings != NULLHANDLE) WinDestroyWindow(hwndSettings);
    DestroyTaskButtons();
    delete pCycleWindow;
    delete pIconCache;
    delete pIgnoreList;
    delete pIndicator;
    SaveBarSettings();
    for (HPOINTER hptr : ahptrArrows) WinDestroyPointer(hptr);
    TextSettingsSave();
    TaskListContext::Release();
}

// HookInstall resets the hot keys and the delay, so they are handed over after it.
void BarWindow::WireHook() {
    const HookImports& hook = Hook();
    hook.HookInstall(hwnd, settings.taskListLocation);
    hook.HookSetHotKeys(settings.HotKeys.fsShift, settings.HotKeys.fwdScan, settings.HotKeys.revScan);
    hook.HookEnableHotKeys(settings.HotKeys.fEnabled);
    hook.HookSetDelay(settings.delayTime);
}

void BarWindow::LoadBarSettings() {
    ReadBarSettings(settings);
#if DRAVLEN_BUILD_2X
    fWarp = SystemIsWarp();
    if (!fWarp) {
        settings.useMiniIcon = 0;
        settings.fLaunchpad = 0;
    }
#endif
}

void BarWindow::SaveBarSettings() {
    WriteBarSettings(settings);
}

void BarWindow::SetLocation(ULONG location) {
    settings.taskListLocation = location;
    Hook().HookSetNewDravlenLocation(location);
}

void BarWindow::SetDelay(ULONG milliseconds) {
    settings.delayTime = milliseconds;
    Hook().HookSetDelay(milliseconds);
}

void BarWindow::SetHotKeys(const HotKeysRecord& keys) {
    settings.HotKeys = keys;
    Hook().HookSetHotKeys(keys.fsShift, keys.fwdScan, keys.revScan);
    Hook().HookEnableHotKeys(keys.fEnabled);
}

void BarWindow::RequestHelp(ULONG panel) {
    WinPostMsg(hwndAgent, BM_HELP, MPFROMLONG(panel), nullptr);
}

ULONG BarWindow::TaskCount() const {
    return pTaskList != nullptr ? pTaskList->Count() : 0;
}

HWND BarWindow::Flyover(ULONG i) const {
    return i < TaskCount() ? apFlyovers[i]->Window() : NULLHANDLE;
}
