// DRAVLEN's resource table, exported under the symbol through which the platform's resource calls find a
// module's resources.
#include "resources/Dialogs.h"
#include "resources/Menus.h"
#include "resources/Pointers.h"

extern "C" const ResourceTable ModuleResources = {
    .magic = RESOURCE_TABLE_MAGIC,
    .version = RESOURCE_TABLE_VERSION,
    .dialogs = dravlenresources::kDialogs,
    .menus = dravlenresources::kMenus,
    .pointers = dravlenresources::kPointers,
};
