// The profile values every settings owner reads, with any length and content: the first byte chooses the
// key, the rest is its value. The owners then read their settings as the bar does when it is built (the
// bar's nine keys, the text colours and font, the ignore list and its flags, the indicator's keys) and write
// them back as it does when it is deleted; what they read must be in range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bar/BarSettings.h"
#include "platform/prf.h"
#include "platform/win.h"
#include "tasks/IgnoreList.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/Ini.h"
#include "tasks/TextSettings.h"

namespace {

constexpr PCSZ kKeys[] = {
    "taskListLocation", "useMiniIcon",  "fLaunchpad",    "ZOrder",           "HotKeys",
    "delayTime",        "fReversed",    "fGCPMsg",       "fGCPIndex",        "clrBackground",
    "clrText",          "textFont",     "IgnoreList",    "fIgnoreInvisible", "fIgnoreNotJumpable",
    "fIndicator",       "clrIndicator", "IndicatorWidth"};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// One anchor block and queue and a profile of its own (in the working folder) for the whole run.
void SetUpOnce() {
    static const bool done = [] {
        const std::string path = "profile_values_" + std::to_string(::getpid()) + ".db";
        std::remove(path.c_str());
        PrfSetUserProfilePath(path.c_str());
        WinCreateMsgQueue(WinInitialize(0), 0);
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SetUpOnce();
    IniWrite(kKeys[data[0] % kKeyCount], data + 1, static_cast<ULONG>(size - 1));

    BarSettings settings{};
    ReadBarSettings(settings);
    if (settings.taskListLocation > kLastLocation || settings.useMiniIcon > 1) __builtin_trap();
    WriteBarSettings(settings);
    TextSettingsLoad();
    TextSettingsSave();
    delete new IgnoreList();
    delete new IndicatorWindow();
    return 0;
}
