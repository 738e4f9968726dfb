// What drawing takes from the window manager: error reporting, system colours, border widths.
#pragma once

#include <optional>

#include "platform/types.h"
#include "platform/win_fail.h"

namespace platform::gpi {

// Failures are reported through the platform's one error helper.
using platform::ReportError;

// RGB value of a system colour index (SYSCLR_*), or nothing for an index that is none.
std::optional<LONG> SysColor(LONG index);

// The system border widths (SV_CXBORDER, SV_CYBORDER).
SIZEL BorderSize();

}  // namespace platform::gpi
