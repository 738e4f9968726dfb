// The standard button's window procedure as the platform registered it, fetched once per process: the arrow
// buttons and the task buttons subclass it and hand it every message they do not handle themselves.
#pragma once

#include "platform/win.h"

PFNWP ButtonProc();
