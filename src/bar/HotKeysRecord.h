// The hot-key settings as stored under "HotKeys": 24 bytes, little-endian, shared with the Keys page and
// handed in part to DRAVHOOK (the shift flags and the two scan codes, and whether the keys are enabled).
#pragma once

#include <cstddef>

#include "platform/types.h"

#pragma pack(push, 1)
struct HotKeysRecord {
    ULONG fEnabled;
    ULONG fsShift;  // KC_SHIFT, KC_CTRL, KC_ALT bits that must be held with the key
    ULONG fwdKind;  // 0: fwdCode is a character, 1: a virtual-key code
    USHORT fwdCode;
    UCHAR fwdScan;  // what DRAVHOOK compares
    UCHAR fwdReserved;
    ULONG revKind;
    USHORT revCode;
    UCHAR revScan;
    UCHAR revReserved;
};
#pragma pack(pop)

static_assert(sizeof(HotKeysRecord) == 24);
static_assert(offsetof(HotKeysRecord, fwdCode) == 12 && offsetof(HotKeysRecord, fwdScan) == 14);
static_assert(offsetof(HotKeysRecord, revKind) == 16 && offsetof(HotKeysRecord, revScan) == 22);

// Ctrl+Alt+">" forward and Ctrl+Alt+"<" reverse, enabled. The reserved bytes are left as they are.
inline void SetDefaultHotKeys(HotKeysRecord& keys) {
    keys.fEnabled = 1;
    keys.fsShift = 0x30;
    keys.fwdKind = 0;
    keys.fwdCode = '>';
    keys.fwdScan = 0x34;
    keys.revKind = 0;
    keys.revCode = '<';
    keys.revScan = 0x33;
}
