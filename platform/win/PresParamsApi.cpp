// WinSetPresParam, WinQueryPresParam, WinRemovePresParam. A change is announced with WM_PRESPARAMCHANGED to
// the window and to the windows that inherit the attribute from it, each of which is invalidated to repaint.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>

#include "platform/gpi_colors.h"
#include "win/PresParamSearch.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

namespace platform::win {
namespace {

// Under the lock: a window that may carry presentation parameters of its own.
Window* ResolveForChange(WindowManager& wm, HWND hwnd) {
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return Fail<Window*>(PMERR_INVALID_HWND, nullptr);
    return wm.Resolve(hwnd);
}

void AnnounceChange(const std::vector<HWND>& changed, ULONG id) {
    for (HWND hwnd : changed) {
        WinSendMsg(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), nullptr);
        WinInvalidateRect(hwnd, nullptr, FALSE);
    }
}

std::optional<LONG> IndexToRgb(const WindowManager& wm, LONG index) {
    if (index >= 0 && index < LONG(std::size(kDefaultColorTable))) return kDefaultColorTable[index];
    if (index == CLR_WHITE) return RGB_WHITE;
    if (index == CLR_BLACK) return RGB_BLACK;
    if (SystemValues::ValidColor(index)) return wm.values.Color(index) & 0xFFFFFF;
    return std::nullopt;
}

// Turns a colour-index value into its RGB value; false when it names no colour.
bool ConvertIndex(const WindowManager& wm, std::vector<BYTE>& value) {
    LONG index = 0;
    if (value.size() != sizeof index) return false;
    std::memcpy(&index, value.data(), sizeof index);
    const std::optional<LONG> rgb = IndexToRgb(wm, index);
    if (!rgb) return false;
    std::memcpy(value.data(), &*rgb, sizeof index);
    return true;
}

bool IsIndexAnswer(ULONG found, ULONG id1, ULONG id2, ULONG fs) {
    return (found == id1 && (fs & QPF_ID1COLORINDEX)) || (found == id2 && (fs & QPF_ID2COLORINDEX));
}

}  // namespace
}  // namespace platform::win

using namespace platform::win;

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam) {
    auto& wm = WindowManager::Get();
    std::vector<HWND> changed{hwnd};
    {
        std::lock_guard lock(wm.lock);
        Window* w = ResolveForChange(wm, hwnd);
        if (w == nullptr) return FALSE;
        if (pbParam == nullptr || !PresParams::Valid(id, cbParam))
            return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
        w->presParams.Set(id, std::span<const BYTE>(static_cast<const BYTE*>(pbParam), cbParam));
        std::ranges::copy(WindowsInheriting(wm, w, id), std::back_inserter(changed));
    }
    AnnounceChange(changed, id);
    return TRUE;
}

BOOL WinRemovePresParam(HWND hwnd, ULONG id) {
    auto& wm = WindowManager::Get();
    std::vector<HWND> changed{hwnd};
    {
        std::lock_guard lock(wm.lock);
        Window* w = ResolveForChange(wm, hwnd);
        if (w == nullptr) return FALSE;
        if (!w->presParams.Remove(id)) return Fail<BOOL>(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
        std::ranges::copy(WindowsInheriting(wm, w, id), std::back_inserter(changed));
    }
    AnnounceChange(changed, id);
    return TRUE;
}

ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG fs) {
    if (fs & ~QPF_VALIDFLAGS) return Fail<ULONG>(PMERR_INVALID_FLAG, 0);
    if ((id1 == 0 && id2 == 0) || pbBuf == nullptr || cbBuf == 0)
        return Fail<ULONG>(PMERR_INVALID_PARAMETERS, 0);
    if (pulId != nullptr) *pulId = 0;
    auto& wm = WindowManager::Get();
    FoundPresParam found;
    {
        std::lock_guard lock(wm.lock);
        const Window* w = wm.Resolve(hwnd);
        if (w == nullptr) return 0;
        if (!LookUpPresParam(wm, w, id1, id2, !(fs & QPF_NOINHERIT), found)) return 0;
    }
    if (IsIndexAnswer(found.id, id1, id2, fs) && !ConvertIndex(wm, found.value))
        return Fail<ULONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
    const auto copied = static_cast<ULONG>(std::min<std::size_t>(found.value.size(), cbBuf));
    std::memcpy(pbBuf, found.value.data(), copied);
    if (pulId != nullptr) *pulId = found.id;
    return copied;
}
