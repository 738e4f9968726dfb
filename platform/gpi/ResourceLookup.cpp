// Finding a module's resource table and the resources in it.
#include <dlfcn.h>

#include <algorithm>

#include "gpi/WindowSystemLink.h"
#include "platform/dos_module.h"
#include "platform/gpi_errors.h"
#include "platform/resources.h"

namespace platform {
namespace {

// NULLHANDLE stands for the program itself, whose table is searched for in the global symbol scope
// and must therefore be exported. Any other module is asked by symbol name, with ordinal 0.
const void* TableSymbol(HMODULE hmod) {
    if (hmod == NULLHANDLE) return dlsym(RTLD_DEFAULT, PROGRAM_RESOURCE_TABLE_SYMBOL);
    PFN entry = nullptr;
    if (DosQueryProcAddr(hmod, 0, RESOURCE_TABLE_SYMBOL, &entry) != NO_ERROR) return nullptr;
    return reinterpret_cast<const void*>(entry);
}

// Searches linearly, so the first of several entries with the same id wins. The result points into
// the module's own array and is not a copy.
template <typename Resource>
const Resource* FindById(std::span<const Resource> resources, ULONG id) {
    auto found =
        std::find_if(resources.begin(), resources.end(), [id](const Resource& r) { return r.id == id; });
    if (found != resources.end()) return &*found;
    gpi::ReportError(PMERR_RESOURCE_NOT_FOUND);
    return nullptr;
}

}  // namespace

const ResourceTable* QueryResourceTable(HMODULE hmod) {
    const auto* table = static_cast<const ResourceTable*>(TableSymbol(hmod));
    if (!table) {
        gpi::ReportError(PMERR_INVALID_MODULE);
        return nullptr;
    }
    // Both values are checked before any caller reads the resource lists, since a table of another
    // version may be laid out differently.
    if (table->magic != RESOURCE_TABLE_MAGIC || table->version != RESOURCE_TABLE_VERSION) {
        gpi::ReportError(PMERR_INV_RESOURCE_FORMAT);
        return nullptr;
    }
    return table;
}

const DIALOGRESOURCE* FindDialogResource(HMODULE hmod, ULONG id) {
    const ResourceTable* table = QueryResourceTable(hmod);
    // A missing or unusable table has already been reported by QueryResourceTable, so null is
    // passed on without overwriting its error with PMERR_RESOURCE_NOT_FOUND.
    return table ? FindById(table->dialogs, id) : nullptr;
}

const MENURESOURCE* FindMenuResource(HMODULE hmod, ULONG id) {
    const ResourceTable* table = QueryResourceTable(hmod);
    return table ? FindById(table->menus, id) : nullptr;
}

const POINTERRESOURCE* FindPointerResource(HMODULE hmod, ULONG id) {
    const ResourceTable* table = QueryResourceTable(hmod);
    return table ? FindById(table->pointers, id) : nullptr;
}

}  // namespace platform
