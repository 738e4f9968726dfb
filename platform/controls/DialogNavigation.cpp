#include "controls/DialogNavigation.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "controls/ButtonGroup.h"
#include "controls/ControlPainting.h"
#include "controls/MenuModel.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"

namespace platform::controls {
namespace {

constexpr USHORT kFirstFrameControlId = 0x8000;

// The dialog's own controls in sibling (template) order, frame controls left out.
std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND w = WinQueryWindow(dialog, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
        if (WinQueryWindowUShort(w, QWS_ID) < kFirstFrameControlId) controls.push_back(w);
    }
    return controls;
}

bool CanFocus(HWND w) {
    return WinIsWindowVisible(w) && WinIsWindowEnabled(w) &&
           !(LONGFROMMR(WinSendMsg(w, WM_QUERYDLGCODE, nullptr, nullptr)) & DLGC_STATIC);
}

ULONG DlgCode(HWND w) {
    return w ? LONGFROMMR(WinSendMsg(w, WM_QUERYDLGCODE, nullptr, nullptr)) : 0;
}

// The next (step 1) or previous (step -1) window of `ring` after `from` that passes `ok`.
template <typename Pred>
HWND Step(const std::vector<HWND>& ring, HWND from, int step, Pred ok) {
    if (ring.empty()) return NULLHANDLE;
    const auto at = std::find(ring.begin(), ring.end(), from);
    const long n = long(ring.size());
    long start = at == ring.end() ? (step > 0 ? -1 : 0) : long(at - ring.begin());
    for (long i = 1; i <= n; ++i) {
        HWND w = ring[size_t(((start + step * i) % n + n) % n)];
        if (ok(w)) return w;
    }
    return NULLHANDLE;
}

void MoveFocus(HWND target) {
    if (!target) return;
    WinSetFocus(HWND_DESKTOP, target);
    if (ButtonKind(target) == LONG(BS_AUTORADIOBUTTON)) WinSendMsg(target, BM_CLICK, nullptr, nullptr);
}

bool Tab(HWND dialog, HWND focus, int step) {
    auto tabStop = [](HWND w) { return (WinQueryWindowULong(w, QWL_STYLE) & WS_TABSTOP) && CanFocus(w); };
    HWND target = Step(Controls(dialog), focus, step, tabStop);
    if (target) WinSetFocus(HWND_DESKTOP, target);
    return true;
}

bool Arrow(HWND focus, int step) {
    if (!focus) return true;
    MoveFocus(Step(GroupOf(focus), focus, step, CanFocus));
    return true;
}

// Enter presses the focused push button, else the default button, else means DID_OK.
bool Enter(HWND dialog, HWND focus) {
    HWND target = (DlgCode(focus) & DLGC_PUSHBUTTON) ? focus : NULLHANDLE;
    if (!target) {
        for (HWND w : Controls(dialog)) {
            if ((DlgCode(w) & DLGC_DEFAULT) && WinIsWindowEnabled(w)) target = w;
        }
    }
    if (target) {
        WinSendMsg(target, BM_CLICK, nullptr, nullptr);
    } else {
        WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    }
    return true;
}

// A mnemonic names a control by the character after "~" in its text: a button is pressed, a text moves the
// focus to the control after it.
bool MnemonicKey(HWND dialog, char ch) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::vector<HWND> controls = Controls(dialog);
    for (size_t i = 0; i < controls.size(); ++i) {
        HWND w = controls[i];
        if (Mnemonic(WindowText(w)) != lower || !WinIsWindowEnabled(w) || !WinIsWindowVisible(w)) continue;
        const ULONG code = DlgCode(w);
        if (code & DLGC_STATIC) {
            MoveFocus(Step(controls, w, 1, CanFocus));
        } else if (code & DLGC_BUTTON) {
            WinSetFocus(HWND_DESKTOP, w);
            WinSendMsg(w, BM_CLICK, nullptr, nullptr);
        } else {
            WinSetFocus(HWND_DESKTOP, w);
        }
        return true;
    }
    return false;
}

}  // namespace

HWND FirstTabStop(HWND dialog) {
    for (HWND w : Controls(dialog)) {
        if ((WinQueryWindowULong(w, QWL_STYLE) & WS_TABSTOP) && WinIsWindowEnabled(w)) return w;
    }
    return NULLHANDLE;
}

bool DialogKey(HWND dialog, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if (flags & KC_KEYUP) return false;
    HWND focus = WinQueryFocus(HWND_DESKTOP);
    if (focus && !WinIsChild(focus, dialog)) focus = NULLHANDLE;
    if (flags & KC_VIRTUALKEY) {
        switch (SHORT2FROMMP(mp2)) {
            case VK_TAB:
                return Tab(dialog, focus, flags & KC_SHIFT ? -1 : 1);
            case VK_BACKTAB:
                return Tab(dialog, focus, -1);
            case VK_UP:
            case VK_LEFT:
                return Arrow(focus, -1);
            case VK_DOWN:
            case VK_RIGHT:
                return Arrow(focus, 1);
            case VK_NEWLINE:
            case VK_ENTER:
                return Enter(dialog, focus);
            case VK_ESC:
                WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
                return true;
            default:
                break;
        }
    }
    if ((flags & KC_CHAR) && SHORT1FROMMP(mp2) > ' ')
        return MnemonicKey(dialog, static_cast<char>(SHORT1FROMMP(mp2)));
    return false;
}

}  // namespace platform::controls
