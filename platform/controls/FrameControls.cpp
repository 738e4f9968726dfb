#include "controls/FrameControls.h"

#include <string>

#include "controls/ControlPainting.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

// The id of the system menu's one item, whose submenu holds the window commands.
constexpr USHORT kSysMenuItem = 0x8007;

struct Command {
    const char* text;
    USHORT id;
    ULONG needs;  // creation flags the command needs; 0 = always there
};

const Command kSystemCommands[] = {
    {"~Restore", SC_RESTORE, 0},
    {"Mi~nimize", SC_MINIMIZE, FCF_MINBUTTON},
    {"Ma~ximize", SC_MAXIMIZE, FCF_MAXBUTTON},
    {"~Hide", SC_HIDE, FCF_TASKLIST},
    {"~Close", SC_CLOSE, 0},
};

void InsertItem(HWND menu, PCSZ text, USHORT id, USHORT style, HWND submenu = NULLHANDLE) {
    MENUITEM item{MIT_END, style, 0, id, submenu, 0};
    WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text));
}

HWND CreateMenu(HWND parent, HWND owner, ULONG id, ULONG style) {
    return WinCreateWindow(parent, WC_MENU, "", style, 0, 0, 0, 0, owner, HWND_TOP, id, nullptr, nullptr);
}

void CreateSystemMenu(HWND frame, ULONG flags) {
    HWND button = CreateMenu(frame, frame, FID_SYSMENU, WS_VISIBLE | MS_TITLEBUTTON);
    HWND commands = CreateMenu(HWND_OBJECT, button, kSysMenuItem, 0);
    for (const Command& c : kSystemCommands) {
        if (c.needs == 0 || (flags & c.needs)) InsertItem(commands, c.text, c.id, MIS_TEXT | MIS_SYSCOMMAND);
    }
    InsertItem(button, "", kSysMenuItem, MIS_SUBMENU, commands);
}

void CreateMinMax(HWND frame, ULONG flags) {
    HWND minmax = CreateMenu(frame, frame, FID_MINMAX, WS_VISIBLE | MS_ACTIONBAR);
    if (flags & FCF_MINBUTTON) InsertItem(minmax, "-", SC_MINIMIZE, MIS_TEXT | MIS_SYSCOMMAND);
    if (flags & FCF_MAXBUTTON) InsertItem(minmax, "+", SC_MAXIMIZE, MIS_TEXT | MIS_SYSCOMMAND);
}

}  // namespace

void CreateFrameControls(HWND frame, ULONG flags, HMODULE hmod, ULONG idResources) {
    if (flags & FCF_TITLEBAR) {
        const std::string title = WindowText(frame);
        WinCreateWindow(frame, WC_TITLEBAR, title.c_str(), WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                        FID_TITLEBAR, nullptr, nullptr);
    }
    if (flags & FCF_SYSMENU) CreateSystemMenu(frame, flags);
    if (flags & FCF_MINMAX) CreateMinMax(frame, flags);
    if (flags & FCF_MENU) WinLoadMenu(frame, hmod, idResources);
}

}  // namespace platform::controls
