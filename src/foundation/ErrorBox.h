// The message boxes that report DRAVLEN's failures. Both are modal to the calling thread, which needs an
// anchor block, and return when the box is closed.
#pragma once

#include <array>
#include <span>

#include "foundation/ErrorArg.h"
#include "platform/types.h"

// Shows the message formatted from `format` and the arguments (ErrorFormatter.h), at most 4095 characters,
// under the caption "Dravlen":
//     ErrorBox("Error %x in wpFreeMem", rc);
template <class... Args>
void ErrorBox(PCSZ format, const Args&... args) {
    const std::array<ErrorArg, sizeof...(Args)> list{ErrorArg(args)...};
    ErrorBoxWithArgs(format, list);
}
void ErrorBoxWithArgs(PCSZ format, std::span<const ErrorArg> args);

// Shows the calling thread's last window-manager error text under `caption`, which names the failing step;
// "No error information available." when there is none.
void PmErrorBox(PCSZ caption);
