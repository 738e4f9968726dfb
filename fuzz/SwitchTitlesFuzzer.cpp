// The titles the task list composes, from any frame text and any switch-list title: the first byte
// chooses a frame or a window that is not one, the rest is split at its first zero byte into the window's
// text and the switch-list title. A composed title has no line breaks and fits its buffer; a switch-list
// copy holds at most 63 characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/GuardedHeap.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "tasks/TaskTitle.h"

namespace {

constexpr char kClientClass[] = "FuzzedProgram";
constexpr std::size_t kMaxComposed = 255 + 3 + 255;
constexpr std::size_t kMaxSwitchTitle = 63;

struct Windows {
    HWND frame;
    HWND plain;
};

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const Windows& TheWindows() {
    static const Windows windows = [] {
        const HAB hab = WinInitialize(0);
        WinCreateMsgQueue(hab, 0);
        WinRegisterClass(hab, kClientClass, ClientProc, 0, 0);
        ULONG flags = FCF_TITLEBAR | FCF_TASKLIST;
        HWND client = NULLHANDLE;
        const HWND frame =
            WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClientClass, "", 0, NULLHANDLE, 0, &client);
        return Windows{frame, client};
    }();
    return windows;
}

void CheckComposed(PCSZ title) {
    const std::size_t length = std::strlen(title);
    if (length > kMaxComposed || std::strpbrk(title, "\r\n") != nullptr) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Windows& windows = TheWindows();
    const HWND hwnd = (data[0] & 1) ? windows.frame : windows.plain;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t zero = rest.find('\0');
    const std::string text = rest.substr(0, zero);
    const std::string switchTitle = zero == std::string::npos ? "" : rest.substr(zero + 1);
    WinSetWindowText(hwnd, text.c_str());

    PSZ composed = ComposeTitle(hwnd, switchTitle.c_str());
    CheckComposed(composed);
    MemFree(composed);
    PSZ copy = CopySwitchTitle(switchTitle.c_str());
    if (std::strlen(copy) > kMaxSwitchTitle) __builtin_trap();
    MemFree(copy);
    return 0;
}
