#include "NativeHotKeys.h"

#include <atomic>
#include <mutex>

#include "bar/HotKeysRecord.h"
#include "hook/HookExports.h"
#include "platform/dos.h"
#include "platform/dos_standins.h"
#include "platform/prf.h"
#include "platform/wayland.h"
#include "tasks/Ini.h"

namespace host {
namespace {

constexpr char kHookModule[] = "DRAVHOOK";

// What DRAVHOOK was last told, and the desktop whose grab follows it.
struct FollowedHotKeys {
    std::mutex mutex;
    platform::native::NativeDesktop* desktop = nullptr;
    ULONG shiftFlags = 0;
    UCHAR forwardScan = 0, reverseScan = 0;
    bool enabled = true;
};

FollowedHotKeys& Followed() {
    static FollowedHotKeys followed;
    return followed;
}

void GrabFollowed(FollowedHotKeys& keys) {
    if (keys.desktop == nullptr ||
        (!platform::native::NativeDesktop::AnyOpen() && !platform::wayland::AnyOpen()))
        return;
    if (keys.enabled)
        keys.desktop->GrabHotKeys(keys.shiftFlags, keys.forwardScan, keys.reverseScan);
    else
        keys.desktop->GrabHotKeys(0, 0, 0);
}

template <typename Entry>
Entry HookOwn(ULONG ordinal) {
    HMODULE hmod = NULLHANDLE;
    if (DosQueryModuleHandle(kHookModule, &hmod) != NO_ERROR) return nullptr;
    return reinterpret_cast<Entry>(platform::dos::ModuleOwnExport(hmod, ordinal));
}

void FollowSetHotKeys(ULONG flags, UCHAR scanForward, UCHAR scanReverse) {
    if (const auto own = HookOwn<decltype(&HookSetHotKeys)>(ORD_HOOKSETHOTKEYS))
        own(flags, scanForward, scanReverse);
    FollowedHotKeys& keys = Followed();
    std::lock_guard lock(keys.mutex);
    keys.shiftFlags = flags, keys.forwardScan = scanForward, keys.reverseScan = scanReverse;
    GrabFollowed(keys);
}

void FollowEnableHotKeys(BOOL enable) {
    if (const auto own = HookOwn<decltype(&HookEnableHotKeys)>(ORD_HOOKENABLEHOTKEYS)) own(enable);
    FollowedHotKeys& keys = Followed();
    std::lock_guard lock(keys.mutex);
    keys.enabled = enable != FALSE;
    GrabFollowed(keys);
}

}  // namespace

void GrabConfiguredHotKeys(platform::native::NativeDesktop& desktop) {
    HotKeysRecord keys{};
    ULONG size = sizeof keys;
    // A record without shift flags is damaged (the bar reads it as the default): never grab a plain key.
    if (!PrfQueryProfileData(HINI_USERPROFILE, kIniApplication, "HotKeys", &keys, &size) ||
        size != sizeof keys || keys.fsShift == 0)
        SetDefaultHotKeys(keys);
    FollowedHotKeys& followed = Followed();
    {
        std::lock_guard lock(followed.mutex);
        followed.desktop = &desktop;
        followed.shiftFlags = keys.fsShift, followed.forwardScan = keys.fwdScan,
        followed.reverseScan = keys.revScan;
        followed.enabled = keys.fEnabled != 0;
    }
    if (keys.fEnabled) desktop.GrabHotKeys(keys.fsShift, keys.fwdScan, keys.revScan);
    platform::dos::SetExportStandIn(kHookModule, ORD_HOOKSETHOTKEYS,
                                    reinterpret_cast<PFN>(&FollowSetHotKeys));
    platform::dos::SetExportStandIn(kHookModule, ORD_HOOKENABLEHOTKEYS,
                                    reinterpret_cast<PFN>(&FollowEnableHotKeys));
}

}  // namespace host
