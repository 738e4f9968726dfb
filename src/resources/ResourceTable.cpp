/*
 * Publishes the desktop object's menus and a single icon to the platform in one constant table; it
 * sets no dialogs.
 */
#include "resources/ResourceTable.h"

#include "DravlenIconPng.h"
#include "resources/WpsMenus.h"
#include "wps/DravlenConstants.h"

namespace {

const POINTERRESOURCE kPointers[] = {{.id = IDI_DRAVLEN, .png = DravlenIconPng}};

}  // namespace

// The linkage specification gives this constant external linkage, which a plain namespace-scope
// const would lack.
extern "C" const ResourceTable ModuleResources = {.magic = RESOURCE_TABLE_MAGIC,
                                                  .version = RESOURCE_TABLE_VERSION,
                                                  .menus = kWpsMenus,
                                                  .pointers = kPointers};
