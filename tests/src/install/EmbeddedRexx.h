// The interpreter embedded in the test process. Compiled against the interpreter's header alone (it and the
// platform's header define ULONG and friends differently), so this interface uses standard types only.
#pragma once

#include <string>

// Runs the REXX script file `script` inside this process through RexxStart, as a subroutine given one
// argument. Returns the script's result, or "RexxStart failed", or "REXX error <n>".
std::string RunRexxInProcess(const std::string& script, const std::string& argument);
