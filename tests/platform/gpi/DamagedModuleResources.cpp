// A loadable test module whose resource table has a version no loader knows.
#include "platform/resources.h"

extern "C" const ResourceTable ModuleResources = {
    RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION + 1, {}, {}, {}};
