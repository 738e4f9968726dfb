/*
 * Reads the hot-key record from the user profile, falls back to the defaults, and grabs the keys
 * if they are enabled.
 */
#include "NativeHotKeys.h"

#include "bar/HotKeysRecord.h"
#include "platform/prf.h"
#include "tasks/Ini.h"

namespace host {

void GrabConfiguredHotKeys(platform::native::NativeDesktop& desktop) {
    HotKeysRecord keys{};
    ULONG size = sizeof keys;
    // The call returns the stored length in size; a record of another length is not used.
    if (!PrfQueryProfileData(HINI_USERPROFILE, kIniApplication, "HotKeys", &keys, &size) ||
        size != sizeof keys)
        SetDefaultHotKeys(keys);
    if (keys.fEnabled) desktop.GrabHotKeys(keys.fsShift, keys.fwdScan, keys.revScan);
}

}  // namespace host
