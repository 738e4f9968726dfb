// DRAVLEN's resource table, exported under the symbol through which the platform's resource calls find a
// module's resources.
#include "resources/AboutDialog.h"
#include "resources/CycleDialog.h"
#include "resources/GcpDialog.h"
#include "resources/KeysDialog.h"
#include "resources/LocationDialog.h"
#include "resources/Menus.h"
#include "resources/Pointers.h"
#include "resources/SettingsDialog.h"

namespace dravlenresources {

inline constexpr DIALOGRESOURCE kDialogs[] = {
    {IDD_CYCLE, kCycleDialog},       {IDD_GCP_PAGE, kGcpDialog},
    {IDD_SETTINGS, kSettingsDialog}, {IDD_LOCATION_PAGE, kLocationDialog},
    {IDD_KEYS_PAGE, kKeysDialog},    {IDD_ABOUT_PAGE, kAboutDialog},
};

}  // namespace dravlenresources

extern "C" const ResourceTable ModuleResources = {
    .magic = RESOURCE_TABLE_MAGIC,
    .version = RESOURCE_TABLE_VERSION,
    .dialogs = dravlenresources::kDialogs,
    .menus = dravlenresources::kMenus,
    .pointers = dravlenresources::kPointers,
};
