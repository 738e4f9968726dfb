#include "bar/BarSettings.h"

#include <array>

#include "tasks/Ini.h"

namespace {

struct SettingKey {
    PCSZ pszKey;
    ULONG BarSettings::*field;  // null for "HotKeys", the one record-sized value
    ULONG defaultValue;
};

constexpr std::array<SettingKey, 9> kSettingKeys{{
    {"taskListLocation", &BarSettings::taskListLocation, kLocationBottom},
    {"useMiniIcon", &BarSettings::useMiniIcon, 0},
    {"fLaunchpad", &BarSettings::fLaunchpad, 1},
    {"ZOrder", &BarSettings::ZOrder, 1},
    {"HotKeys", nullptr, 0},
    {"delayTime", &BarSettings::delayTime, 0},
    {"fReversed", &BarSettings::fReversed, 0},
    {"fGCPMsg", &BarSettings::fGCPMsg, 1},
    {"fGCPIndex", &BarSettings::fGCPIndex, 1},
}};

void LoadValue(BarSettings& settings, const SettingKey& key) {
    if (key.field == nullptr) {
        if (!IniRead(key.pszKey, &settings.HotKeys, sizeof settings.HotKeys))
            SetDefaultHotKeys(settings.HotKeys);
        return;
    }
    ULONG& value = settings.*key.field;
    if (!IniRead(key.pszKey, &value, sizeof value)) value = key.defaultValue;
}

// Values no settings page ever stores: a damaged profile.
void RepairValues(BarSettings& settings) {
    if (settings.taskListLocation > kLastLocation) settings.taskListLocation = kLocationBottom;
    if (settings.useMiniIcon > 1) settings.useMiniIcon = 0;
    // A delay longer than the Location page offers would keep the bar from showing at all.
    if (settings.delayTime > kLongestDelay) settings.delayTime = 0;
    // Without shift flags a hot key is a plain key, caught in every program: the Keys page refuses that.
    if (settings.HotKeys.fsShift == 0) SetDefaultHotKeys(settings.HotKeys);
}

}  // namespace

void ReadBarSettings(BarSettings& settings) {
    for (const SettingKey& key : kSettingKeys) LoadValue(settings, key);
    RepairValues(settings);
}

void WriteBarSettings(const BarSettings& settings) {
    for (const SettingKey& key : kSettingKeys) {
        if (key.field == nullptr)
            IniWrite(key.pszKey, &settings.HotKeys, sizeof settings.HotKeys);
        else
            IniWrite(key.pszKey, &(settings.*key.field), sizeof(ULONG));
    }
}
