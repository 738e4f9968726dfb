// Runs a piece of code under an exception handler registered on the test's thread, the way the bar thread
// catches program exceptions: the handler unwinds and resumes the thread at a saved point.
#pragma once

#include <functional>

#include "platform/types.h"

// Returns the number of the program exception (0xE003xxxx) that `body` raised, or 0 when it raised none.
// The frames of `body` are abandoned when it raises: keep objects that own something out of them.
ULONG ProgramExceptionRaisedBy(const std::function<void()>& body);
