// The resources of a loadable test module: one icon, found through the module's handle.
#include "icon16.h"
#include "platform/resources.h"

namespace {

constexpr POINTERRESOURCE kPointers[] = {{.id = 7, .png = icon16, .hotspot = {0, 0}, .fPointer = FALSE}};

}  // namespace

extern "C" const ResourceTable ModuleResources = {
    RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION, {}, {}, kPointers};
