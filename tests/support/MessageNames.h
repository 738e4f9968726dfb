// Printable names of messages ("WM_CREATE", "WM_USER+5", "0x0123").
#pragma once

#include <string>

#include "platform/win.h"

namespace testsupport {

std::string MessageName(ULONG msg);

}  // namespace testsupport
