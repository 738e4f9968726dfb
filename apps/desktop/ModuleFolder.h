// Where the host finds the modules it loads (the bar, its hook, the install package): the module path
// when one is set, else the `lib` folder beside the host's own `bin` folder, which then becomes the path.
#pragma once

#include <string>

namespace host {

// The first folder of the module path after making sure one is set.
std::string UseModuleFolder();

}  // namespace host
