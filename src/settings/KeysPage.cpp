#include "settings/KeysPage.h"

#include "bar/BarWindow.h"
#include "platform/win_controls.h"
#include "platform/win_input.h"
#include "platform/win_msgbox.h"
#include "settings/DialogItems.h"
#include "settings/KeyNames.h"

namespace {

// A kind of key in the record: a character or a virtual key.
constexpr ULONG kCharacterKey = 0;
constexpr ULONG kVirtualKey = 1;

constexpr USHORT kShiftKeys = KC_SHIFT | KC_CTRL | KC_ALT;

// The controls that "~Enable hot keys" switches, and the shift flag of each shift box.
constexpr ULONG kKeyControlIds[] = {IDC_HOTKEYS_SHIFT, IDC_HOTKEYS_CTRL, IDC_HOTKEYS_ALT, IDC_HOTKEYS_FORWARD,
                                    IDC_HOTKEYS_REVERSE};
struct ShiftBox {
    ULONG id;
    ULONG flag;
};
constexpr ShiftBox kShiftBoxes[] = {
    {IDC_HOTKEYS_SHIFT, KC_SHIFT}, {IDC_HOTKEYS_CTRL, KC_CTRL}, {IDC_HOTKEYS_ALT, KC_ALT}};

}  // namespace

KeysPage::KeysPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_KEYS_PAGE, "~Keys") {
    static_assert(std::size(kKeyControlIds) == kKeyControlCount);
    keys = bar->settings.HotKeys;
    for (ULONG i = 0; i < kKeyControlCount; ++i)
        ahwndKeyControls[i] = WinWindowFromID(hwnd, kKeyControlIds[i]);
    SetItemCheck(hwnd, IDC_HOTKEYS_ENABLE, keys.fEnabled);
    EnableKeyControls(keys.fEnabled);
    for (const ShiftBox& box : kShiftBoxes) SetItemCheck(hwnd, box.id, (keys.fsShift & box.flag) != 0);
    const HWND forward = WinWindowFromID(hwnd, IDC_HOTKEYS_FORWARD);
    const HWND reverse = WinWindowFromID(hwnd, IDC_HOTKEYS_REVERSE);
    ShowKeyName(forward, keys.fwdKind, keys.fwdCode);
    ShowKeyName(reverse, keys.revKind, keys.revCode);
    pfnEntryField = reinterpret_cast<PFNWP>(WinQueryWindowPtr(forward, QWP_PFNWP));
    WinSetWindowPtr(forward, QWL_USER, this);
    WinSetWindowPtr(reverse, QWL_USER, this);
    WinSubclassWindow(forward, KeyFieldProc);
    WinSubclassWindow(reverse, KeyFieldProc);
}

KeysPage::~KeysPage() {
    WinSubclassWindow(WinWindowFromID(hwnd, IDC_HOTKEYS_FORWARD), pfnEntryField);
    WinSubclassWindow(WinWindowFromID(hwnd, IDC_HOTKEYS_REVERSE), pfnEntryField);
}

MRESULT KeysPage::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == IDC_HOTKEYS_ENABLE) {
        const USHORT code = SHORT2FROMMP(mp1);
        if (code == BN_CLICKED || code == BN_DBLCLICKED)
            EnableKeyControls(QueryItemCheck(hwnd, IDC_HOTKEYS_ENABLE));
    }
    return NotebookPage::DialogProc(msg, mp1, mp2);
}

void KeysPage::EnableKeyControls(BOOL enable) {
    for (HWND control : ahwndKeyControls) WinEnableWindow(control, enable);
}

// The shift boxes are read even when disabled. Without a shift key the hot-key settings stay as they were.
void KeysPage::Apply() {
    keys.fsShift = 0;
    for (const ShiftBox& box : kShiftBoxes) {
        if (QueryItemCheck(hwnd, box.id)) keys.fsShift |= box.flag;
    }
    if (keys.fsShift == 0) {
        WinMessageBox(HWND_DESKTOP, hwnd, kNoShiftKeyMessage, nullptr, 0, MB_OK | MB_ERROR);
        return;
    }
    keys.fEnabled = QueryItemCheck(hwnd, IDC_HOTKEYS_ENABLE);
    bar->SetHotKeys(keys);
}

void KeysPage::ShowKeyName(HWND field, ULONG kind, ULONG code) {
    if (kind == kVirtualKey) {
        WinSetWindowText(field, VirtualKeyName(code));
        return;
    }
    const char text[2] = {static_cast<char>(code & 0xFF), '\0'};
    WinSetWindowText(field, text);
}

// A key pressed without a shift key is captured: its virtual-key code if it has one, else its character.
// Its release is swallowed too; keys held with a shift key go on to the field (and the dialog).
bool KeysPage::CaptureKey(HWND field, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & kShiftKeys) || !(flags & KC_SCANCODE)) return false;
    const auto scan = static_cast<UCHAR>(LONGFROMMP(mp1) >> 24);
    const bool forward = WinQueryWindowUShort(field, QWS_ID) == IDC_HOTKEYS_FORWARD;
    ULONG kind = kCharacterKey;
    USHORT code = 0;
    if ((flags & KC_VIRTUALKEY) && !(flags & KC_KEYUP)) {
        kind = kVirtualKey;
        code = SHORT2FROMMP(mp2);
    } else if ((flags & KC_CHAR) && !(flags & KC_KEYUP)) {
        code = SHORT1FROMMP(mp2) & 0xFF;
    } else {
        return (flags & (KC_CHAR | KC_VIRTUALKEY)) != 0;
    }
    ShowKeyName(field, kind, code);
    (forward ? keys.fwdKind : keys.revKind) = kind;
    (forward ? keys.fwdCode : keys.revCode) = code;
    (forward ? keys.fwdScan : keys.revScan) = scan;
    return true;
}

MRESULT KeysPage::KeyFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* page = static_cast<KeysPage*>(WinQueryWindowPtr(hwnd, QWL_USER));
    if (msg == WM_CHAR && page->CaptureKey(hwnd, mp1, mp2)) return MRFROMLONG(TRUE);
    return page->pfnEntryField(hwnd, msg, mp1, mp2);
}
