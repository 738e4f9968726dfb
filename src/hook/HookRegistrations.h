// The three hooks DRAVHOOK registers: for each, its kind, procedure, flag in HookShared and the captions
// of its failures. Setting and releasing go through the window manager with the module handle in
// HookShared.
#pragma once

#include <array>

#include "HookShared.h"
#include "platform/win.h"

struct HookRegistration {
    LONG iHook;
    PFN pfnHook;
    SharedWord<BOOL> HookShared::*fSet;
    bool onWindowListQueue;  // set on the Window List's queue rather than system-wide
    PCSZ pszSetCaption;
    PCSZ pszReleaseCaption;
};

// Input, send-message and destroy-window hook, in the order they are set and released.
extern const std::array<HookRegistration, 3> kHookRegistrations;

BOOL SetHook(const HookShared& shared, HAB hab, const HookRegistration& hook);
BOOL ReleaseHook(const HookShared& shared, HAB hab, const HookRegistration& hook);
