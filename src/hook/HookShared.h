// HookShared: the state that the hook procedures and the exports share, one copy for every caller.
//
// The fields stand in their declared order with their load values. The record holds only lock-free atomics
// and no pointers, so it can live in a shared-memory segment as it is: SharedHookState() is the one place
// that says where it lives.
#pragma once

#include <type_traits>

#include "SharedWord.h"
#include "platform/types.h"
#include "platform/win_input.h"

// The hot keys of a fresh state: Ctrl+Alt with the "." key forward and the "," key in reverse.
struct HotKeyDefaults {
    ULONG flags;
    UCHAR scanForward;
    UCHAR scanReverse;
};
inline constexpr HotKeyDefaults kDefaultHotKeys{KC_CTRL | KC_ALT, 0x34, 0x33};

struct HookShared {
    SharedWord<BOOL> fInputHook{TRUE};                           // edge activation and auto-hide enabled
    SharedWord<ULONG> hotKeyFlags{kDefaultHotKeys.flags};        // KC_* shift flags every hot key must carry
    SharedWord<UCHAR> hotKeyScan1{kDefaultHotKeys.scanForward};  // scan code of the forward hot key
    SharedWord<UCHAR> hotKeyScan2{kDefaultHotKeys.scanReverse};  // scan code of the reverse hot key
    SharedWord<HMODULE> hmodHook;      // this module, passed to every WinSetHook / WinReleaseHook
    SharedWord<HWND> hwndBar;          // target of every post
    SharedWord<BOOL> fBarShown;        // the hooks' idea of whether the bar is shown
    SharedWord<BOOL> fWaitAck;         // a show/hide request waits for its acknowledge
    SharedWord<ULONG> location;        // the bar's location code (0..12)
    SharedWord<LONG> xMax;             // rightmost pixel column
    SharedWord<LONG> yMax;             // top pixel row
    SharedWord<HWND> hwndWindowList;   // client window of the Window List
    SharedWord<HMQ> hmqWindowList;     // its queue, where the send-message hook is set
    SharedWord<BOOL> fCycling;         // a hot-key cycle is in progress
    SharedWord<BOOL> fHotKeys;         // hot keys enabled
    SharedWord<BOOL> fInputHookSet;    // PM holds the input hook
    SharedWord<BOOL> fSendMsgHookSet;  // PM holds the send-message hook
    SharedWord<BOOL> fDestroyHookSet;  // PM holds the destroy-window hook
    SharedWord<ULONG> delay;           // activation delay in milliseconds; only tested against zero
    SharedWord<BOOL> fDelayPending;    // HM_START_DELAY posted for this visit to the edge
};

static_assert(std::is_standard_layout_v<HookShared>);

// The one copy of the state in the process.
HookShared& SharedHookState();
