// A desktop object of the host's own, "Run REXX script": its popup menu has the item "~Run REXX script",
// and a double click does the same. It runs the host's script (--rexx, else the installation script
// beside the program) with the interpreter embedded in the host, so that the script sees this desktop.
#pragma once

#include <string>

#include "ScriptRunner.h"
#include "platform/wps.h"

namespace host {

class ScriptObject {
  public:
    // The popup menu item's id.
    static constexpr ULONG kRunScriptItem = 0x6F00;

    // Builds the class (once) and puts the object on the desktop; call on the desktop's thread. The
    // runner and the script must outlive the object.
    static WPObject* Create(ScriptRunner& runner, const std::string& scriptPath);
};

}  // namespace host
