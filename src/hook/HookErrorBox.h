// The module's only way of reporting a failure: a system-modal box with the failing step as caption and the
// window manager's explanation as text.
#pragma once

#include "platform/types.h"

inline constexpr ULONG HOOK_ERROR_BOX_STYLE = 0x5040;  // MB_OK | MB_ERROR | MB_SYSTEMMODAL | MB_MOVEABLE

void HookErrorBox(HAB hab, PCSZ pszCaption);
