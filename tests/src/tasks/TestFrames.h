// Top-level windows built the way the task list meets them: frames that answer WM_QUERYFRAMEINFO and
// WM_QUERYICON, with a system menu answering MM_ISITEMVALID, a title bar answering the document-atom query,
// and a client of any class. Plain registered classes stand in for the frame controls.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/win.h"

namespace taskstest {

inline constexpr ULONG kMenuIsItemValid = 0x0193;
inline constexpr ULONG kQueryDocumentAtom = 0x0444;
inline constexpr ULONG kQueryFrameObject = 0x0407;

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
// A top-level window, placed on top of the others.
HWND CreateFrame(const FrameShape& shape);
// The WM_SYSCOMMAND messages the frames received, as (frame, mp1, mp2); taking clears them.
struct SysCommand {
    HWND hwnd;
    ULONG mp1;
    ULONG mp2;
    bool operator==(const SysCommand&) const = default;
};
std::vector<SysCommand> TakeSysCommands();
// Forgets every frame's shape (the windows are destroyed by the caller).
void ForgetFrames();

}  // namespace taskstest
