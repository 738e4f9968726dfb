#include "controls/EntryField.h"

#include <algorithm>

#include "controls/ControlPainting.h"
#include "controls/OwnerMessages.h"
#include "controls/StateTable.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"

namespace platform::controls {
namespace {

struct EntryState {
    ULONG limit = ENTRYFIELD_DEFAULT_LIMIT;
    size_t cursor = 0;
    bool changed = false;
    bool readOnly = false;
};

StateTable<EntryState> gEntries;

void Notify(HWND hwnd, USHORT code) {
    NotifyOwner(hwnd, code, MPFROMHWND(hwnd));
}

void ReplaceText(HWND hwnd, EntryState& state, const std::string& text) {
    WNDPARAMS params{};
    params.fsStatus = WPM_TEXT;
    params.cchText = static_cast<ULONG>(text.size());
    params.pszText = const_cast<PSZ>(text.c_str());
    WinDefWindowProc(hwnd, WM_SETWINDOWPARAMS, MPFROMP(&params), nullptr);
    state.changed = true;
    WinInvalidateRect(hwnd, nullptr, FALSE);
    Notify(hwnd, EN_CHANGE);
}

void Paint(HWND hwnd, const EntryState& state) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    RECTL rc = WindowRect(hwnd);
    WinFillRect(hps, &rc, state.readOnly ? SYSCLR_DIALOGBACKGROUND : SYSCLR_ENTRYFIELD);
    if (style & ES_MARGIN) {
        DrawEdges(hps, rc, false);
        rc = Inset(rc, 2);
    }
    const ULONG align = style & ES_CENTER ? DT_CENTER : style & ES_RIGHT ? DT_RIGHT : DT_LEFT;
    const std::string text = WindowText(hwnd);
    WinDrawText(hps, -1, text.c_str(), &rc, TextColor(hwnd), 0, align | DT_VCENTER);
    WinEndPaint(hps);
}

// Keys the field edits with: characters, backspace, delete, left, right, home, end. Others go to the owner.
bool EditKey(HWND hwnd, EntryState& state, USHORT flags, USHORT ch, USHORT vk) {
    std::string text = WindowText(hwnd);
    state.cursor = std::min(state.cursor, text.size());
    if (flags & KC_VIRTUALKEY) {
        switch (vk) {
            case VK_LEFT:
                state.cursor -= state.cursor > 0;
                return true;
            case VK_RIGHT:
                state.cursor += state.cursor < text.size();
                return true;
            case VK_HOME:
                state.cursor = 0;
                return true;
            case VK_END:
                state.cursor = text.size();
                return true;
            case VK_BACKSPACE:
                if (state.readOnly || state.cursor == 0) return true;
                text.erase(--state.cursor, 1);
                ReplaceText(hwnd, state, text);
                return true;
            case VK_DELETE:
                if (state.readOnly || state.cursor >= text.size()) return true;
                text.erase(state.cursor, 1);
                ReplaceText(hwnd, state, text);
                return true;
            default:
                break;
        }
    }
    if (!(flags & KC_CHAR) || ch < 0x20 || (flags & (KC_CTRL | KC_ALT))) return false;
    if (state.readOnly) return true;
    if (text.size() >= state.limit) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return true;
    }
    text.insert(state.cursor++, 1, static_cast<char>(ch));
    ReplaceText(hwnd, state, text);
    return true;
}

MRESULT Char(HWND hwnd, EntryState& state, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if (!(flags & KC_KEYUP) && EditKey(hwnd, state, flags, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2))) {
        return MRFROMLONG(TRUE);
    }
    return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
}

// Text set from outside is cut to the limit.
MRESULT SetWindowParams(HWND hwnd, EntryState& state, MPARAM mp1, MPARAM mp2) {
    auto* params = static_cast<PWNDPARAMS>(mp1);
    if (params && (params->fsStatus & WPM_TEXT) && params->cchText > state.limit) {
        WNDPARAMS cut = *params;
        cut.cchText = state.limit;
        WinInvalidateRect(hwnd, nullptr, FALSE);
        return WinDefWindowProc(hwnd, WM_SETWINDOWPARAMS, MPFROMP(&cut), mp2);
    }
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return WinDefWindowProc(hwnd, WM_SETWINDOWPARAMS, mp1, mp2);
}

MRESULT SetTextLimit(HWND hwnd, EntryState& state, ULONG limit) {
    state.limit = limit;
    std::string text = WindowText(hwnd);
    if (text.size() > limit) ReplaceText(hwnd, state, text.substr(0, limit));
    return MRFROMLONG(TRUE);
}

MRESULT Dispatch(HWND hwnd, EntryState& state, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            state.readOnly = WinQueryWindowULong(hwnd, QWL_STYLE) & ES_READONLY;
            SetTextLimit(hwnd, state, state.limit);
            state.changed = false;
            return nullptr;
        case WM_PAINT:
            Paint(hwnd, state);
            return nullptr;
        case WM_CHAR:
            return Char(hwnd, state, mp1, mp2);
        case WM_BUTTON1DOWN:
            WinSetFocus(HWND_DESKTOP, hwnd);
            return MRFROMLONG(TRUE);
        case WM_SETFOCUS:
            Notify(hwnd, SHORT1FROMMP(mp2) ? EN_SETFOCUS : EN_KILLFOCUS);
            return nullptr;
        case WM_SETWINDOWPARAMS:
            return SetWindowParams(hwnd, state, mp1, mp2);
        case WM_QUERYDLGCODE:
            return MRFROMLONG(DLGC_ENTRYFIELD);
        case EM_SETTEXTLIMIT:
            return SetTextLimit(hwnd, state, SHORT1FROMMP(mp1));
        case EM_QUERYREADONLY:
            return MRFROMLONG(state.readOnly);
        case EM_SETREADONLY: {
            const bool old = state.readOnly;
            state.readOnly = SHORT1FROMMP(mp1) != 0;
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return MRFROMLONG(old);
        }
        case EM_QUERYCHANGED: {
            const bool changed = state.changed;
            state.changed = false;
            return MRFROMLONG(changed);
        }
        case EM_QUERYSEL:
            return MRFROM2SHORT(USHORT(state.cursor), USHORT(state.cursor));
        case EM_SETSEL:
            state.cursor = SHORT1FROMMP(mp1);
            return MRFROMLONG(TRUE);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return gEntries.Route(hwnd, msg, mp1, mp2, Dispatch);
}

}  // namespace platform::controls
