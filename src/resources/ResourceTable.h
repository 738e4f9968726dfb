// DRAVLEN's resource table (menus, dialogs, pointers and the class icon), exported under the symbol
// the platform looks for in a module (platform/resources.h).
#pragma once

#include "platform/resources.h"

extern "C" const ResourceTable ModuleResources;
