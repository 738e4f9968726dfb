/*
 * Calls a script as a subroutine with one argument and folds the three outcomes, interpreter
 * error, failed start or result, into one string.
 */
#include "EmbeddedRexx.h"

#define INCL_REXXSAA
#include <rexxsaa.h>

std::string RunRexxInProcess(const std::string& script, const std::string& argument) {
    RXSTRING argv;
    MAKERXSTRING(argv, const_cast<char*>(argument.c_str()), argument.size());
    RXSTRING result;
    MAKERXSTRING(result, nullptr, 0);
    SHORT returnCode = 0;
    const APIRET rc =
        RexxStart(1, &argv, script.c_str(), nullptr, nullptr, RXSUBROUTINE, nullptr, &returnCode, &result);
    // A negative code carries the REXX error number, so -40 becomes "REXX error 40".
    if (static_cast<LONG>(rc) < 0) return "REXX error " + std::to_string(-static_cast<LONG>(rc));
    if (rc != 0) return "RexxStart failed";
    std::string text =
        result.strptr != nullptr ? std::string(result.strptr, result.strlength) : std::string();
    // RexxStart allocated this buffer, so it goes back only after text has copied it.
    if (result.strptr != nullptr) RexxFreeMemory(result.strptr);
    return text;
}
