// DRAVHOOK's release, asked through its export HookVersion (by ordinal).
#pragma once

#include "platform/types.h"

// The version DRAVHOOK reports (release in the high half, revision in the low), or 0 when DRAVHOOK cannot
// be loaded. The module stays loaded for the bar.
ULONG QueryHookVersion();
