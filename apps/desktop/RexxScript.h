// Runs a REXX script with the interpreter embedded in the host, inside the host's process, so that the
// script's external functions see this desktop: DRAVINST's dravlenClose20 finds and closes a release 2.0
// started on it, which a separate `regina` process, with a desktop of its own, cannot do.
#pragma once

#include <pthread.h>

#include <string>

namespace host {

struct RexxOutcome {
    bool ran = false;     // false: the interpreter refused the script (not found, syntax)
    long returnCode = 0;  // the script's exit value
    std::string message;  // what to tell the user
};

// The script's `say` output goes to standard output. DRAVINST (libdravinst.so) is made known to the
// interpreter from `moduleFolder` first, so that RxFuncAdd finds it by its bare name.
RexxOutcome RunRexxScript(const std::string& scriptPath, const std::string& moduleFolder);

// Raises the REXX HALT condition in the script that `thread` runs, as Ctrl+C does in a terminal: the
// script ends at its next clause with REXX error 4. The interpreter keeps halt requests per thread and takes
// them from the thread that asks, so the request is made on the script's own thread, by a signal to it.
void HaltRexxScript(pthread_t thread);

}  // namespace host
