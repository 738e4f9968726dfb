// The values the settings writer gives the bar in generation g: each key's value differs from one
// generation to the next, so a value read afterwards tells which generation wrote it.
#pragma once

#include "platform/types.h"

struct SettingsGeneration {
    ULONG taskListLocation;
    ULONG useMiniIcon;
    ULONG delayTime;

    static constexpr ULONG kLocations = 12;
    static SettingsGeneration Of(ULONG generation) {
        return {1 + generation % kLocations, generation % 2, generation};
    }
};
