// The module's export table: the desktop reaches the classes through it, by ordinal.
#include "platform/dos_module.h"
#include "wps/DravlenClass.h"

namespace {

// The class data entries are addresses of data, cast to PFN only to fit the table, and must not be
// called. The zero entry marks the end and has to stay last.
const EXPORTENTRY kExports[] = {
    {ORD_DRAVLENNEWCLASS, "DravlenNewClass", reinterpret_cast<PFN>(&DravlenNewClass)},
    {ORD_DRAVLENCCLASSDATA, "DravlenCClassData", reinterpret_cast<PFN>(&DravlenCClassData)},
    {ORD_DRAVLENCLASSDATA, "DravlenClassData", reinterpret_cast<PFN>(&DravlenClassData)},
    {ORD_M_DRAVLENNEWCLASS, "M_DravlenNewClass", reinterpret_cast<PFN>(&M_DravlenNewClass)},
    {ORD_M_DRAVLENCLASSDATA, "M_DravlenClassData", reinterpret_cast<PFN>(&M_DravlenClassData)},
    {ORD_M_DRAVLENCCLASSDATA, "M_DravlenCClassData", reinterpret_cast<PFN>(&M_DravlenCClassData)},
    {0, nullptr, nullptr},
};

}  // namespace

// C linkage keeps the name unmangled. The table is static, so callers must not free it.
extern "C" const EXPORTENTRY* DosExportTable() {
    return kExports;
}
