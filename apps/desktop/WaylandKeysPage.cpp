#include "WaylandKeysPage.h"

#include <mutex>

#include "hook/HookExports.h"
#include "platform/dos.h"
#include "platform/dos_standins.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_hooks.h"
#include "resources/dialog.h"

namespace host {
namespace {

constexpr char kHookModule[] = "DRAVHOOK";
// The note's id among the page's controls: one the page's template does not use.
constexpr USHORT kNoteId = 6099;
constexpr ULONG kKeyControls[] = {IDC_HOTKEYS_ENABLE, IDC_HOTKEYS_SHIFT,   IDC_HOTKEYS_CTRL,
                                  IDC_HOTKEYS_ALT,    IDC_HOTKEYS_FORWARD, IDC_HOTKEYS_REVERSE};
// Between the note and the forward key's field below it, and the lowest shift box (inside its group's
// frame) above it, in pixels.
constexpr LONG kGapAbove = 12;
constexpr LONG kGapBelow = 4;

struct HookedQueue {
    std::mutex mutex;
    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
};

HookedQueue& Hooked() {
    static HookedQueue hooked;
    return hooked;
}

template <typename Entry>
Entry HookOwn(ULONG ordinal) {
    HMODULE hmod = NULLHANDLE;
    if (DosQueryModuleHandle(kHookModule, &hmod) != NO_ERROR) return nullptr;
    return reinterpret_cast<Entry>(platform::dos::ModuleOwnExport(hmod, ordinal));
}

bool IsKeysPage(HWND hwnd) {
    return WinWindowFromID(hwnd, IDC_HOTKEYS_ENABLE) != NULLHANDLE &&
           WinWindowFromID(hwnd, IDC_HOTKEYS_FORWARD) != NULLHANDLE;
}

SWP PositionOf(HWND page, ULONG id) {
    SWP swp{};
    WinQueryWindowPos(WinWindowFromID(page, id), &swp);
    return swp;
}

// The note goes between the forward key's field and the lowest shift box, as wide as "Enable hot keys".
void AddNote(HWND page) {
    if (WinWindowFromID(page, kNoteId) != NULLHANDLE) return;
    const SWP enable = PositionOf(page, IDC_HOTKEYS_ENABLE);
    const SWP forward = PositionOf(page, IDC_HOTKEYS_FORWARD);
    const SWP lowestShift = PositionOf(page, IDC_HOTKEYS_ALT);
    const LONG bottom = forward.y + forward.cy + kGapBelow;
    WinCreateWindow(page, WC_STATIC, kCompositorKeysNote, WS_VISIBLE | SS_TEXT | DT_WORDBREAK, enable.x,
                    bottom, enable.cx, lowestShift.y - kGapAbove - bottom, page, HWND_TOP, kNoteId, nullptr,
                    nullptr);
}

void ExplainOnPage(HWND page) {
    for (const ULONG id : kKeyControls) WinEnableWindow(WinWindowFromID(page, id), FALSE);
    AddNote(page);
}

// Sees what is sent to the bar thread's windows; the page is changed once the bar has set it up and the
// notebook shows it.
void SendHook(HAB, PSMHSTRUCT smh, BOOL) {
    if (smh->msg == WM_SHOW && SHORT1FROMMP(smh->mp1) && IsKeysPage(smh->hwnd)) ExplainOnPage(smh->hwnd);
}

void Unhook(HookedQueue& hooked) {
    if (hooked.hmq != NULLHANDLE)
        WinReleaseHook(hooked.hab, hooked.hmq, HK_SENDMSG, reinterpret_cast<PFN>(&SendHook), NULLHANDLE);
    hooked.hab = NULLHANDLE, hooked.hmq = NULLHANDLE;
}

void FollowInstall(HWND hwndBar, ULONG location) {
    if (const auto own = HookOwn<decltype(&HookInstall)>(ORD_HOOKINSTALL)) own(hwndBar, location);
    HookedQueue& hooked = Hooked();
    std::lock_guard lock(hooked.mutex);
    Unhook(hooked);
    hooked.hab = WinQueryAnchorBlock(hwndBar);
    hooked.hmq = static_cast<HMQ>(WinQueryWindowULong(hwndBar, QWL_HMQ));
    WinSetHook(hooked.hab, hooked.hmq, HK_SENDMSG, reinterpret_cast<PFN>(&SendHook), NULLHANDLE);
}

void FollowRemove() {
    if (const auto own = HookOwn<decltype(&HookRemove)>(ORD_HOOKREMOVE)) own();
    HookedQueue& hooked = Hooked();
    std::lock_guard lock(hooked.mutex);
    Unhook(hooked);
}

}  // namespace

void ExplainCompositorKeys() {
    platform::dos::SetExportStandIn(kHookModule, ORD_HOOKINSTALL, reinterpret_cast<PFN>(&FollowInstall));
    platform::dos::SetExportStandIn(kHookModule, ORD_HOOKREMOVE, reinterpret_cast<PFN>(&FollowRemove));
}

}  // namespace host
