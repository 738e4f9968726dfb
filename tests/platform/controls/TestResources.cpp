// The test program's own resources: a popup menu, a dialog with a tab group, an entry field and a radio
// group, and a damaged dialog.
#include "platform/gpi.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_frame.h"
#include "platform/win_slider.h"

namespace {

// Each tilde marks the next character as the mnemonic, so 'x' chooses 1002.
constexpr MENUITEMTEMPLATE kWindowItems[] = {{"Mi~nimize", 1001, 0, 0, {}}, {"Ma~ximize", 1002, 0, 0, {}}};
// The menu tests depend on this order: 1000 comes first, 1009 last, and there are five items with
// the separator. Item 1004 starts out disabled through its 0x4000 attribute, and 1010 opens the
// submenu above.
constexpr MENUITEMTEMPLATE kMenuItems[] = {
    {"~Open", 1000, 0, 0, {}},          {"", 0, 0x0004, 0, {}},
    {"~Settings", 1004, 0, 0x4000, {}}, {"~Window", 1010, 0x0010, 0, kWindowItems},
    {"~Close", 1009, 0, 0, {}},
};

// The font is given as text and the colour as a number in the form 0xRRGGBB, so 0x0000FF is blue.
constexpr PRESPARAMTEMPLATE kLabelParams[] = {{.id = PP_FONTNAMESIZE, .text = "10.Helv"},
                                              {.id = PP_FOREGROUNDCOLOR, .value = 0x0000FF}};

// The first field gives the structure's own length, which has to agree with the size passed along
// in the dialog template.
constexpr FRAMECDATA kDialogFrame{sizeof(FRAMECDATA), FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 0, 0};

// Positions count from the lower left, so the label at y 60 is above the buttons at y 4. WS_GROUP
// on 20 starts the radio group, which runs until the next control with that style, the Ok button;
// 21 therefore belongs to it and needs no tab stop of its own. The named members must stay in the
// order of their declaration, and those left out take their defaults.
constexpr DLGITEMTEMPLATE kControls[] = {
    {.pszClass = "#5",
     .pszText = "~Name",
     .flStyle = WS_VISIBLE | SS_TEXT | DT_MNEMONIC,
     .id = 10,
     .x = 4,
     .y = 60,
     .cx = 30,
     .cy = 8,
     .presParams = kLabelParams},
    {.pszClass = "#6",
     .pszText = "",
     .flStyle = WS_VISIBLE | WS_TABSTOP | ES_MARGIN,
     .id = 11,
     .x = 40,
     .y = 58,
     .cx = 80,
     .cy = 12},
    {.pszClass = "#3",
     .pszText = "~Left",
     .flStyle = WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
     .id = 20,
     .x = 4,
     .y = 40,
     .cx = 40,
     .cy = 10},
    {.pszClass = "#3",
     .pszText = "~Right",
     .flStyle = WS_VISIBLE | BS_AUTORADIOBUTTON,
     .id = 21,
     .x = 50,
     .y = 40,
     .cx = 40,
     .cy = 10},
    {.pszClass = "#3",
     .pszText = "Ok",
     .flStyle = WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFAULT,
     .id = 1,
     .x = 4,
     .y = 4,
     .cx = 40,
     .cy = 14},
    {.pszClass = "#3",
     .pszText = "Cancel",
     .flStyle = WS_VISIBLE | WS_TABSTOP,
     .id = 2,
     .x = 48,
     .y = 4,
     .cx = 40,
     .cy = 14},
    {.pszClass = "#3",
     .pszText = "~Help",
     .flStyle = WS_VISIBLE | WS_TABSTOP | BS_HELP,
     .id = 3,
     .x = 92,
     .y = 4,
     .cx = 40,
     .cy = 14},
};

constexpr DLGITEMTEMPLATE kNoClass[] = {{.pszClass = "", .id = 5, .cx = 10, .cy = 10}};
constexpr DLGITEMTEMPLATE kUnknownClass[] = {{.pszClass = "NoSuchClass", .id = 5, .cx = 10, .cy = 10}};

// A slider whose control data is only its length, shorter than the slider's record.
constexpr BYTE kShortSliderData[] = {2, 0};
constexpr DLGITEMTEMPLATE kShortSlider[] = {{.pszClass = WC_SLIDER,
                                             .id = 7,
                                             .cx = 60,
                                             .cy = 16,
                                             .pCtlData = kShortSliderData,
                                             .cbCtlData = sizeof kShortSliderData}};

// Frame control data that claims more bytes than the template holds.
constexpr BYTE kShortFrameData[] = {sizeof(FRAMECDATA), 0, 0};

// Each entry pairs the number a dialog is loaded by with its template, whose window id repeats
// that number. Only 300 is a complete dialog with usable frame data; the others are small and
// differ from it in one respect each. The numbers are not in ascending order, as 306 stands before
// 305.
constexpr DIALOGRESOURCE kDialogs[] = {
    {300,
     {.pszClass = "#1",
      .pszText = "Settings",
      .flStyle = FS_DLGBORDER,
      .id = 300,
      .x = 20,
      .y = 20,
      .cx = 140,
      .cy = 80,
      .pCtlData = &kDialogFrame,
      .cbCtlData = sizeof kDialogFrame,
      .children = kControls}},
    {301, {.pszClass = "#1", .pszText = "Damaged", .id = 301, .cx = 40, .cy = 40, .children = kNoClass}},
    {302, {.pszClass = "#1", .pszText = "Unknown", .id = 302, .cx = 40, .cy = 40, .children = kUnknownClass}},
    // The same position, counted from the pointer and from the parent's origin.
    {303, {.pszClass = "#1", .flStyle = FS_MOUSEALIGN, .id = 303, .x = -20, .y = 10, .cx = 40, .cy = 40}},
    {304, {.pszClass = "#1", .id = 304, .x = -20, .y = 10, .cx = 40, .cy = 40}},
    {306,
     {.pszClass = "#1", .pszText = "Short slider", .id = 306, .cx = 80, .cy = 40, .children = kShortSlider}},
    {305,
     {.pszClass = "#1",
      .pszText = "Short data",
      .id = 305,
      .cx = 40,
      .cy = 40,
      .pCtlData = kShortFrameData,
      .cbCtlData = sizeof kShortFrameData}},
};

// 100 is the number that the menu tests load.
constexpr MENURESOURCE kMenus[] = {{100, kMenuItems}};

}  // namespace

// Without `extern`, a const object at namespace scope would be visible only in this source file,
// and the "C" linkage keeps its name unmangled for whoever links to it. The table refers to the
// arrays above, which last as long as the program. The last member is left empty.
extern "C" const ResourceTable ProgramResources = {
    RESOURCE_TABLE_MAGIC, RESOURCE_TABLE_VERSION, kDialogs, kMenus, {}};
