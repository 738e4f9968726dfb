// What drawing takes from the window manager: error information, system colours, border widths.
#pragma once

#include <optional>

#include "platform/types.h"

namespace platform::gpi {

// Records error `code` (a PMERR_* code) in the calling thread's error information.
void SetError(ULONG code);

// RGB value of a system colour index (SYSCLR_*), or nothing for an index that is none.
std::optional<LONG> SysColor(LONG index);

// The system border widths (SV_CXBORDER, SV_CYBORDER).
SIZEL BorderSize();

}  // namespace platform::gpi
