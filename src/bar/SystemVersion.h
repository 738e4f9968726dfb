// The system version test of the 2.x build: Warp's features (small icons, the LaunchPad) exist from
// version 20.30 on.
#pragma once

#include "platform/types.h"

BOOL SystemIsWarp();
