// Where the host finds what it loads, relative to its own `bin` folder: the modules (the bar, its hook, the
// install package) in `lib/dravlen` where installed and in `lib` in the build tree, unless a module path is
// set; the installation script in `share/dravlen`.
#pragma once

#include <string>

namespace host {

// The first folder of the module path, after making the modules' folder beside the program the path when
// none is set.
std::string UseModuleFolder();
// The installation script that comes with the program.
std::string InstallScriptPath();

}  // namespace host
