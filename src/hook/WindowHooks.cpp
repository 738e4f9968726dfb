#include "WindowHooks.h"

#include <algorithm>
#include <string_view>

#include "BarPost.h"
#include "HookMessages.h"

namespace {

// Message to the bar for each kind of switch-list change (index = kind), 0 for kinds that post nothing.
constexpr ULONG kMessageOfKind[] = {0, HM_SWITCH_ADDED, HM_SWITCH_CHANGED, HM_SWITCH_REMOVED};

// The class name as a 12-byte buffer holds it: at most 11 characters, so every name that begins with
// "GCP_Listbox" reads as "GCP_Listbox".
std::string_view ReadClassName(HWND hwnd, char (&buffer)[12]) {
    const LONG length = WinQueryClassName(hwnd, sizeof buffer, buffer);
    return {buffer, static_cast<std::size_t>(std::clamp<LONG>(length, 0, sizeof buffer - 1))};
}

bool IsGoldenCommPassClass(std::string_view name) {
    return name == "READMSG" || name == "GCP_Listbox";
}

}  // namespace

void SendMsgHook(const HookShared& shared, const SMHSTRUCT& smh) {
    if (smh.msg != WM_SWITCHLISTNOTIFY || smh.hwnd != shared.hwndWindowList) return;
    const USHORT kind = SHORT1FROMMP(smh.mp1);
    if (kind >= std::size(kMessageOfKind) || kMessageOfKind[kind] == 0) return;
    PostToBar(shared, kMessageOfKind[kind], LONGFROMMP(smh.mp2));
}

void SendMsgHook(HAB, PSMHSTRUCT psmh, BOOL) {
    SendMsgHook(SharedHookState(), *psmh);
}

BOOL DestroyWindowHook(const HookShared& shared, HWND hwnd) {
    char buffer[12] = {};
    if (IsGoldenCommPassClass(ReadClassName(hwnd, buffer))) PostToBar(shared, HM_GCP_DESTROYED);
    return TRUE;
}

BOOL DestroyWindowHook(HAB, HWND hwnd, ULONG) {
    return DestroyWindowHook(SharedHookState(), hwnd);
}
