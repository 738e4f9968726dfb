// The windows of Golden CommPass that have no switch entry but are shown as tasks all the same.
#include <cstring>

#include "platform/win.h"
#include "tasks/TaskList.h"

namespace {

constexpr char kMessageClass[] = "READMSG";
constexpr char kIndexClass[] = "GCP_Listbox";

bool IsVisibleFrame(HWND hwnd) {
    return WinQueryWindowULong(hwnd, QWL_STYLE) & WS_VISIBLE;
}

}  // namespace

bool IsGcpWindow(HWND hwnd, BOOL fGcpMsg, BOOL fGcpIndex) {
    const HWND hwndClient = WinWindowFromID(hwnd, FID_CLIENT);
    if (!hwndClient) return false;
    char name[12];
    const LONG length = WinQueryClassName(hwndClient, sizeof name, name);
    if (fGcpMsg && length == 7 && std::strcmp(name, kMessageClass) == 0) return IsVisibleFrame(hwnd);
    if (fGcpIndex && length == 11 && std::strcmp(name, kIndexClass) == 0) return IsVisibleFrame(hwnd);
    return false;
}
