// WinLoadDlg: a dialog window and its controls from a template of the resource table.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/DialogNavigation.h"
#include "platform/gpi.h"
#include "platform/gpi_errors.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_fail.h"
#include "platform/win_frame.h"

namespace platform::controls {
namespace {

// Control data begins with its own length (a USHORT), which the control trusts: a template whose data
// holds fewer bytes than that length would have the control read beyond it.
bool ControlDataWhole(const DLGITEMTEMPLATE& item) {
    if (item.cbCtlData == 0) return true;
    USHORT cb = 0;
    if (item.pCtlData == nullptr || item.cbCtlData < sizeof cb) return false;
    std::memcpy(&cb, item.pCtlData, sizeof cb);
    return cb <= item.cbCtlData;
}

bool Valid(const DLGITEMTEMPLATE& item) {
    if (item.pszClass.empty() || item.cx < 0 || item.cy < 0) return false;
    if (!ControlDataWhole(item)) return false;
    for (const DLGITEMTEMPLATE& child : item.children) {
        if (!Valid(child)) return false;
    }
    return true;
}

// Each control reads its own record from the control data; a template's data may be shorter than the
// record of the class it names. The control gets a copy padded with zeros to at least kControlDataFloor
// bytes, larger than any control's record, so that it never reads beyond what it was given.
constexpr std::size_t kControlDataFloor = 64;

// A frame whose creation data asks for a title bar.
bool HasTitleBar(const DLGITEMTEMPLATE& item) {
    FRAMECDATA data{};
    if (item.pszClass != WC_FRAME || item.cbCtlData < sizeof data) return false;
    std::memcpy(&data, item.pCtlData, sizeof data);
    return data.flCreateFlags & FCF_TITLEBAR;
}

HWND CreateItem(HWND parent, HWND owner, const DLGITEMTEMPLATE& item, ULONG style, HWND behind) {
    const std::string cls(item.pszClass), text(item.pszText);
    const POINTL pos = DialogUnitsToPixels(item.x, item.y);
    POINTL size = DialogUnitsToPixels(item.cx, item.cy);
    // A titled frame's template height is the room for its controls: the frame grows upward by the title
    // bar, which so covers none of them.
    if (HasTitleBar(item)) size.y += WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    std::vector<BYTE> data;
    if (item.pCtlData != nullptr) {
        data.assign(std::max<std::size_t>(item.cbCtlData, kControlDataFloor), 0);
        std::memcpy(data.data(), item.pCtlData, item.cbCtlData);
    }
    return WinCreateWindow(parent, cls.c_str(), text.c_str(), style, pos.x, pos.y, size.x, size.y, owner,
                           behind, item.id, data.empty() ? nullptr : data.data(), nullptr);
}

// A dialog aligned to the mouse: its template position counts from the pointer instead of the parent's
// origin.
void AlignToPointer(HWND dialog) {
    POINTL pointer{};
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    SWP swp{};
    WinQueryWindowPos(dialog, &swp);
    WinSetWindowPos(dialog, NULLHANDLE, swp.x + pointer.x, swp.y + pointer.y, 0, 0, SWP_MOVE);
}

// Presentation parameters of the template: a text (a font "8.Helv") with its terminating zero, or a 4-byte
// value.
void ApplyPresParams(HWND hwnd, std::span<const PRESPARAMTEMPLATE> params) {
    for (const PRESPARAMTEMPLATE& p : params) {
        if (p.text.empty()) {
            LONG value = p.value;
            WinSetPresParam(hwnd, p.id, sizeof value, &value);
        } else {
            std::string text(p.text);
            WinSetPresParam(hwnd, p.id, ULONG(text.size() + 1), text.data());
        }
    }
}

// An icon static whose text is "#<id>" shows pointer <id> of the dialog's module.
void LoadNamedIcon(HWND control, const DLGITEMTEMPLATE& item, HMODULE hmod) {
    if (item.pszText.size() < 2 || item.pszText[0] != '#') return;
    if ((item.flStyle & SS_KINDMASK) != SS_ICON || item.pszClass != WC_STATIC) return;
    const ULONG id =
        static_cast<ULONG>(std::strtoul(std::string(item.pszText.substr(1)).c_str(), nullptr, 10));
    WinSendMsg(control, SM_SETHANDLE, MPFROMLONG(WinLoadPointer(HWND_DESKTOP, hmod, id)), nullptr);
}

// Controls in template order: each goes below the ones before it, so sibling order is template order.
bool CreateChildren(HWND parent, HWND dialog, std::span<const DLGITEMTEMPLATE> children, HMODULE hmod) {
    for (const DLGITEMTEMPLATE& child : children) {
        HWND control = CreateItem(parent, dialog, child, child.flStyle, HWND_BOTTOM);
        if (!control) return false;
        ApplyPresParams(control, child.presParams);
        LoadNamedIcon(control, child, hmod);
        if (!CreateChildren(control, dialog, child.children, hmod)) return false;
    }
    return true;
}

}  // namespace
}  // namespace platform::controls

using namespace platform::controls;

HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams) {
    const DIALOGRESOURCE* resource = platform::FindDialogResource(hmod, idDlg);
    if (resource == nullptr) return NULLHANDLE;
    const DLGITEMTEMPLATE& root = resource->dialog;
    if (!Valid(root) || pfnDlgProc == nullptr) {
        return platform::Fail<HWND>(pfnDlgProc ? PMERR_INV_RESOURCE_FORMAT : PMERR_INVALID_PARAMETERS,
                                    NULLHANDLE);
    }
    HWND dialog = CreateItem(hwndParent, hwndOwner, root, root.flStyle & ~WS_VISIBLE, HWND_TOP);
    if (dialog && (root.flStyle & FS_MOUSEALIGN)) AlignToPointer(dialog);
    if (!dialog) return NULLHANDLE;
    ApplyPresParams(dialog, root.presParams);
    DialogState& state = CreateDialogState(dialog);
    state.classProc = WinSubclassWindow(dialog, pfnDlgProc);
    if (!CreateChildren(dialog, dialog, root.children, hmod)) {
        WinDestroyWindow(dialog);
        return NULLHANDLE;
    }
    const HWND first = FirstTabStop(dialog);
    const bool focusTaken = LONGFROMMR(WinSendMsg(dialog, WM_INITDLG, MPFROMHWND(first), pCreateParams)) != 0;
    if (DialogState* live = FindDialog(dialog)) live->initialFocus = focusTaken ? NULLHANDLE : first;
    if ((root.flStyle & WS_VISIBLE) && WinIsWindow(NULLHANDLE, dialog)) {
        WinShowWindow(dialog, TRUE);
        if (!focusTaken && first) WinSetFocus(HWND_DESKTOP, first);
    }
    return dialog;
}
