// The names the Keys page shows for virtual keys: one per virtual-key code 0x00 to 0x41 (code 0 has an empty
// name); a code past the table shows as kUnknownKeyName.
#pragma once

#include "platform/types.h"

inline constexpr ULONG kKeyNameCount = 0x42;
extern const PCSZ KeyNames[kKeyNameCount];
inline constexpr char kUnknownKeyName[] = "unknown";

// The name of virtual key `code`, never read from outside the table.
inline PCSZ VirtualKeyName(ULONG code) {
    return code < kKeyNameCount ? KeyNames[code] : kUnknownKeyName;
}
