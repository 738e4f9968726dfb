// The windows of Golden CommPass that have no switch entry but are shown as tasks all the same.
#include <string_view>

#include "platform/win.h"
#include "tasks/TaskList.h"

namespace {

constexpr std::string_view kMessageClass = "READMSG";
constexpr std::string_view kIndexClass = "GCP_Listbox";

bool IsVisibleFrame(HWND hwnd) {
    return WinQueryWindowULong(hwnd, QWL_STYLE) & WS_VISIBLE;
}

}  // namespace

bool IsGcpWindow(HWND hwnd, BOOL fGcpMsg, BOOL fGcpIndex) {
    const HWND hwndClient = WinWindowFromID(hwnd, FID_CLIENT);
    if (!hwndClient) return false;
    char buffer[12];
    const LONG length = WinQueryClassName(hwndClient, sizeof buffer, buffer);
    if (length <= 0 || length >= static_cast<LONG>(sizeof buffer)) return false;  // none, or longer than both
    const std::string_view name(buffer, static_cast<std::size_t>(length));
    if (fGcpMsg && name == kMessageClass) return IsVisibleFrame(hwnd);
    if (fGcpIndex && name == kIndexClass) return IsVisibleFrame(hwnd);
    return false;
}
