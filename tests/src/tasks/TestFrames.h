// Top-level windows built the way the task list meets them: frames that answer WM_QUERYFRAMEINFO and
// WM_QUERYICON, with a system menu answering MM_ISITEMVALID, a title bar answering the document-atom query,
// and a client of any class. Plain registered classes stand in for the frame controls.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/shl.h"
#include "platform/win.h"
#include "platform/win_menus.h"
#include "tasks/TaskIcon.h"
#include "tasks/TaskTitle.h"

namespace taskstest {

struct FrameShape {
    const char* text = "";
    bool isFrame = true;
    ULONG style = WS_VISIBLE;
    const char* clientClass = nullptr;
    bool sysMenu = false;
    std::vector<USHORT> validMenuItems;
    bool titleBar = false;
    ATOM documentAtom = 0;
    HPOINTER icon = NULLHANDLE;
    ULONG frameObjectReply = 0;
};

// Registers the classes on the calling thread's anchor block.
void RegisterTestFrameClasses(HAB hab);
// A top-level window, placed on top of the others. Frames log the WM_SYSCOMMAND messages they receive to
// the recorder's log (testsupport::RecorderLog).
HWND CreateFrame(const FrameShape& shape);
// Adds a switch entry for the window with the given title and flags.
HSWITCH AddSwitchEntry(HWND hwnd, const char* title, ULONG visibility = SWL_VISIBLE,
                       ULONG jump = SWL_JUMPABLE, ULONG progType = PROG_PM, HPOINTER icon = NULLHANDLE);
// Forgets every frame's shape (the windows are destroyed by the caller).
void ForgetFrames();

}  // namespace taskstest
