// The bar's nine main settings, one profile value each under "Dravlen_KVW", in the order they are read and
// written.
#pragma once

#include "bar/HotKeysRecord.h"
#include "platform/types.h"

inline constexpr ULONG kLocationNone = 0;
inline constexpr ULONG kLocationBottom = 2;
inline constexpr ULONG kLastLocation = 12;
// The longest delay, in milliseconds, that the Location page offers.
inline constexpr ULONG kLongestDelay = 5099;

struct BarSettings {
    ULONG taskListLocation;  // location code 0..12
    ULONG useMiniIcon;       // 0 or 1
    ULONG fLaunchpad;
    ULONG ZOrder;
    HotKeysRecord HotKeys;
    ULONG delayTime;  // milliseconds the pointer rests at the edge before the bar shows; 0 = at once
    ULONG fReversed;
    ULONG fGCPMsg;
    ULONG fGCPIndex;
};
static_assert(sizeof(BarSettings) == 8 * 4 + sizeof(HotKeysRecord));

// Reads every key; a key that is missing, of another size or out of range takes its default. A location
// above 12 becomes the bottom edge, a useMiniIcon other than 0 or 1 becomes 0, a delay above 5099 ms
// becomes 0, and a "HotKeys" record without shift flags becomes the default record.
void ReadBarSettings(BarSettings& settings);
// Writes every key.
void WriteBarSettings(const BarSettings& settings);
