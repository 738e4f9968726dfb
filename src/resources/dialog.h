// The numbers of DRAVLEN's resources: dialogs, menus and their commands, pointers and the icon, and the
// controls of every dialog. Code and resource data name them from here only.
#pragma once

#include "platform/types.h"

// Dialogs.
inline constexpr ULONG IDD_CYCLE = 100;
inline constexpr ULONG IDD_IGNORE_PAGE = 150;
inline constexpr ULONG IDD_GCP_PAGE = 250;
inline constexpr ULONG IDD_SETTINGS = 300;
inline constexpr ULONG IDD_TEXT_PAGE = 350;
inline constexpr ULONG IDD_LOCATION_PAGE = 400;
inline constexpr ULONG IDD_COLOR = 450;
inline constexpr ULONG IDD_INDICATOR_PAGE = 500;
inline constexpr ULONG IDD_KEYS_PAGE = 600;
inline constexpr ULONG IDD_ABOUT_PAGE = 800;

// Menus: a task button's popup menu, the bar's popup menu, and the desktop object's two items.
inline constexpr ULONG IDM_TASK_MENU = 100;
inline constexpr ULONG IDM_BAR_MENU = 101;
inline constexpr ULONG IDM_OPEN_MENU = 25857;
inline constexpr ULONG IDM_SHUTDOWN_MENU = 25858;

// Menu commands.
inline constexpr ULONG IDM_CLOSE = 1000;
inline constexpr ULONG IDM_MINIMIZE = 1001;
inline constexpr ULONG IDM_MAXIMIZE = 1002;
inline constexpr ULONG IDM_HIDE = 1003;
inline constexpr ULONG IDM_SETTINGS = 1004;
inline constexpr ULONG IDM_SHUTDOWN = 1005;
inline constexpr ULONG IDM_SHOW = 1006;
inline constexpr ULONG IDM_RESTORE = 1007;
inline constexpr ULONG IDM_IGNORE = 1008;
inline constexpr ULONG IDM_HELP = 1009;
inline constexpr ULONG IDM_CLOSE_ALL = 1010;
inline constexpr ULONG IDM_MINIMIZE_ALL = 1011;
// The desktop object's items; the first is also the bar's view.
inline constexpr ULONG IDM_OPEN_DRAVLEN = 25857;
inline constexpr ULONG IDM_SHUTDOWN_DRAVLEN = 25858;

// The help panel of the bar itself; each settings page's panel has its dialog's number.
inline constexpr ULONG IDH_DRAVLEN = 256;

// Pointers (double chevrons, the blank slot) and the class icon.
inline constexpr ULONG IDI_DRAVLEN = 1;
inline constexpr ULONG IDP_ARROW_UP = 10;
inline constexpr ULONG IDP_ARROW_DOWN = 11;
inline constexpr ULONG IDP_ARROW_LEFT = 12;
inline constexpr ULONG IDP_ARROW_RIGHT = 13;
inline constexpr ULONG IDP_BLANK = 14;

// The bar's scroll arrows: at the low end (left or bottom) and the high end (right or top) of the strip.
inline constexpr ULONG ID_ARROW_LOW = 10000;
inline constexpr ULONG ID_ARROW_HIGH = 10001;

// Cycle window (dialog 100): the selected title and the five icon slots, left to right.
inline constexpr ULONG IDC_CYCLE_TITLE = 1000;
inline constexpr ULONG IDC_CYCLE_SLOT1 = 1001;
inline constexpr ULONG IDC_CYCLE_SLOT2 = 1002;
inline constexpr ULONG IDC_CYCLE_SLOT3 = 1003;
inline constexpr ULONG IDC_CYCLE_SLOT4 = 1004;
inline constexpr ULONG IDC_CYCLE_SLOT5 = 1005;

// Settings notebook (dialog 300) and the buttons every page has besides Ok and Cancel.
inline constexpr ULONG IDC_NOTEBOOK = 3000;
inline constexpr ULONG IDC_PAGE_HELP = 3;

// Ignore page (dialog 150).
inline constexpr ULONG IDC_IGNORE_LIST = 1500;
inline constexpr ULONG IDC_WINDOW_LIST = 1501;
inline constexpr ULONG IDC_TO_WINDOW_LIST = 1502;
inline constexpr ULONG IDC_TO_IGNORE_LIST = 1503;
inline constexpr ULONG IDC_IGNORE_INVISIBLE = 1504;
inline constexpr ULONG IDC_IGNORE_NOT_JUMPABLE = 1505;

// GCP page (dialog 250).
inline constexpr ULONG IDC_GCP_MESSAGES = 2501;
inline constexpr ULONG IDC_GCP_INDEX = 2502;

// Text page (dialog 350).
inline constexpr ULONG IDC_TEXT_COLOR = 3501;
inline constexpr ULONG IDC_BACKGROUND_COLOR = 3502;
inline constexpr ULONG IDC_FONT = 3507;
inline constexpr ULONG IDC_SAMPLE = 3508;
inline constexpr ULONG IDC_SAMPLE_FRAME = 3509;

// Location page (dialog 400): one radio button per location, named after its place in the screen picture.
inline constexpr ULONG IDC_LOCATION_TOP = 4000;
inline constexpr ULONG IDC_LOCATION_LEFT = 4001;
inline constexpr ULONG IDC_LOCATION_RIGHT = 4002;
inline constexpr ULONG IDC_LOCATION_BOTTOM = 4003;
inline constexpr ULONG IDC_LOCATION_TOP_LEFT = 4004;
inline constexpr ULONG IDC_LOCATION_TOP_RIGHT = 4005;
inline constexpr ULONG IDC_LOCATION_BOTTOM_RIGHT = 4006;
inline constexpr ULONG IDC_LOCATION_BOTTOM_LEFT = 4007;
inline constexpr ULONG IDC_LOCATION_LEFT_UPPER = 4010;
inline constexpr ULONG IDC_LOCATION_RIGHT_UPPER = 4011;
inline constexpr ULONG IDC_LOCATION_RIGHT_LOWER = 4012;
inline constexpr ULONG IDC_LOCATION_LEFT_LOWER = 4013;
inline constexpr ULONG IDC_DELAY = 4014;
inline constexpr ULONG IDC_REVERSED = 4015;
inline constexpr ULONG IDC_SMALL_ICONS = 9000;
inline constexpr ULONG IDC_LAUNCHPAD = 9001;
inline constexpr ULONG IDC_ZORDER = 9002;

// Colour dialog (dialog 450).
inline constexpr ULONG IDC_RED = 4501;
inline constexpr ULONG IDC_GREEN = 4502;
inline constexpr ULONG IDC_BLUE = 4503;

// Indicator page (dialog 500).
inline constexpr ULONG IDC_INDICATOR_SHOW = 5000;
inline constexpr ULONG IDC_INDICATOR_COLOR = 5001;
inline constexpr ULONG IDC_INDICATOR_WIDTH = 5002;

// Keys page (dialog 600).
inline constexpr ULONG IDC_HOTKEYS_ENABLE = 6000;
inline constexpr ULONG IDC_HOTKEYS_SHIFT = 6001;
inline constexpr ULONG IDC_HOTKEYS_CTRL = 6002;
inline constexpr ULONG IDC_HOTKEYS_ALT = 6003;
inline constexpr ULONG IDC_HOTKEYS_FORWARD = 6004;
inline constexpr ULONG IDC_HOTKEYS_REVERSE = 6005;
