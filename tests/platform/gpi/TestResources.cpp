// The resources of the test program itself (module handle 0): a dialog, a menu and pointers, two of them
// damaged on purpose.
#include "icon16.h"
#include "icon32.h"
#include "platform/resources.h"

namespace {

constexpr BYTE kNotPng[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr ULONG kPresFont = 15;

constexpr PRESPARAMTEMPLATE kTitleParams[] = {{.id = kPresFont, .text = "8.Helv"}};
constexpr USHORT kSliderData[] = {6, 256, 256};

constexpr DLGITEMTEMPLATE kCycleControls[] = {
    {.pszClass = "#5",
     .pszText = "",
     .flStyle = 0x0101,
     .id = 1000,
     .x = 4,
     .y = 2,
     .cx = 240,
     .cy = 10,
     .presParams = kTitleParams},
    {.pszClass = "#5", .pszText = "#14", .flStyle = 0x0003, .id = 1001, .x = 50, .y = 18, .cx = 20, .cy = 16},
    {.pszClass = "#38",
     .pszText = "",
     .flStyle = 0,
     .id = 4501,
     .x = 36,
     .y = 60,
     .cx = 280,
     .cy = 16,
     .pCtlData = kSliderData,
     .cbCtlData = sizeof kSliderData},
};

constexpr DIALOGRESOURCE kDialogs[] = {
    {100, {.pszClass = "#1", .pszText = "Cycle", .id = 100, .cx = 248, .cy = 40, .children = kCycleControls}},
};

constexpr MENUITEMTEMPLATE kWindowItems[] = {{"Mi~nimize", 1001, 0, 0, {}},
                                             {"Ma~ximize", 1002, 0, 0x4000, {}}};
constexpr MENUITEMTEMPLATE kMenuItems[] = {
    {"~Close", 1000, 0, 0, {}},
    {"", 0, 0x0004, 0, {}},
    {"~Window", 1010, 0x0010, 0, kWindowItems},
};

constexpr MENURESOURCE kMenus[] = {{100, kMenuItems}};

constexpr POINTERRESOURCE kPointers[] = {
    {.id = 1, .png = icon32, .pngMini = icon16, .hotspot = {3, 28}, .fPointer = TRUE},
    {.id = 2, .png = icon32, .hotspot = {16, 16}, .fPointer = FALSE},
    {.id = 3, .png = kNotPng},
    {.id = 4},
    {.id = 5, .png = icon32, .pngMini = kNotPng},
};

}  // namespace

extern "C" const ResourceTable ProgramResources = {RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION, kDialogs,
                                                   kMenus, kPointers};
