#include "controls/settings/SpinButton.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "controls/settings/ControlWindows.h"
#include "controls/settings/SettingsPainting.h"
#include "platform/win_spinbutton.h"

namespace platform::controls {

namespace {

LONG ArrowWidth() {
    return std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 8);
}

// The whole text as a number, or false when it is not one.
bool ParseNumber(const std::string& text, LONG& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

SpinButton::SpinButton(HWND hwnd, const CREATESTRUCT&) : hwnd_(hwnd), master_(hwnd) {}

ULONG SpinButton::Style() const {
    return WinQueryWindowULong(hwnd_, QWL_STYLE);
}

// A servant (whose master is another spin button) shows no arrows of its own.
bool SpinButton::HasArrows() const {
    return master_ == hwnd_ || master_ == NULLHANDLE;
}

RECTL SpinButton::ArrowColumn() const {
    const RECTL rc = WindowRect(hwnd_);
    if (!HasArrows()) return RECTL{rc.xRight, rc.yBottom, rc.xRight, rc.yTop};
    return RECTL{rc.xRight - ArrowWidth(), rc.yBottom, rc.xRight, rc.yTop};
}

void SpinButton::SetValue(LONG value) {
    value = std::clamp(value, lower_, upper_);
    const bool changed = value != value_ || text_ != std::to_string(value);
    value_ = value;
    text_ = std::to_string(value);
    if (!changed) return;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    NotifyOwner(hwnd_, SPBN_CHANGE, MPFROMHWND(hwnd_));
}

MRESULT SpinButton::Spin(LONG steps) {
    SetValue(value_ + steps);
    return MRFROMLONG(TRUE);
}

MRESULT SpinButton::SetLimits(LONG upper, LONG lower) {
    if (upper < lower) return MRFROMLONG(FALSE);
    upper_ = upper;
    lower_ = lower;
    SetValue(value_);
    return MRFROMLONG(TRUE);
}

MRESULT SpinButton::QueryValue(MPARAM mp1, MPARAM mp2) {
    const USHORT size = SHORT1FROMMP(mp2);
    const USHORT option = SHORT2FROMMP(mp2);
    LONG typed = 0;
    const bool valid = ParseNumber(text_, typed) && typed >= lower_ && typed <= upper_;
    if (option == SPBQ_ALWAYSUPDATE || (option == SPBQ_UPDATEIFVALID && valid)) {
        SetValue(valid ? typed : value_);
    }
    if (size > 0 && mp1 != nullptr) {
        const std::string shown = std::to_string(value_);
        const size_t length = std::min<size_t>(shown.size(), size - 1);
        std::memcpy(mp1, shown.data(), length);
        static_cast<char*>(mp1)[length] = '\0';
    } else if (mp1 != nullptr) {
        *static_cast<LONG*>(mp1) = value_;
    }
    return MRFROMLONG(valid);
}

MRESULT SpinButton::SetTextLimit(USHORT limit) {
    textLimit_ = limit;
    if (limit > 0 && text_.size() > limit) text_.resize(limit);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

void SpinButton::Arrow(bool up) {
    const LONG before = value_;
    NotifyOwner(hwnd_, up ? SPBN_UPARROW : SPBN_DOWNARROW, MPFROMHWND(hwnd_));
    if (value_ == before) Spin(up ? 1 : -1);
}

// The servant of this master that has the focus, if one has.
SpinButton* SpinButton::FocusedServant() const {
    HWND focus = WinQueryFocus(HWND_DESKTOP);
    if (focus == hwnd_) return nullptr;
    SpinButton* servant = ControlWindows<SpinButton>::Find(focus);
    return servant && servant->master_ == hwnd_ ? servant : nullptr;
}

// A master's arrows spin the servant that has the focus, which keeps it; otherwise the master itself.
MRESULT SpinButton::Button1Down(MPARAM mp1) {
    const POINTL pt = PointFromMp(mp1);
    const RECTL arrows = ArrowColumn();
    const bool onArrows = Contains(arrows, pt.x, pt.y);
    const bool up = pt.y >= (arrows.yBottom + arrows.yTop) / 2;
    if (SpinButton* servant = onArrows ? FocusedServant() : nullptr) {
        servant->Arrow(up);
        return MRFROMLONG(TRUE);
    }
    WinSetFocus(HWND_DESKTOP, hwnd_);
    if (onArrows) Arrow(up);
    return MRFROMLONG(TRUE);
}

bool SpinButton::Type(USHORT ch) {
    if (Style() & SPBS_READONLY) return true;
    const bool digit = ch >= '0' && ch <= '9';
    const bool full = textLimit_ > 0 && text_.size() >= textLimit_;
    if (((Style() & SPBS_NUMERICONLY) && !digit) || full) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return true;
    }
    text_.push_back(static_cast<char>(ch));
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return true;
}

MRESULT SpinButton::Char(MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if (flags & KC_KEYUP) return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    if (flags & KC_VIRTUALKEY) {
        switch (SHORT2FROMMP(mp2)) {
            case VK_UP:
                Arrow(true);
                return MRFROMLONG(TRUE);
            case VK_DOWN:
                Arrow(false);
                return MRFROMLONG(TRUE);
            case VK_BACKSPACE:
                if (!(Style() & SPBS_READONLY) && !text_.empty()) text_.pop_back();
                WinInvalidateRect(hwnd_, nullptr, FALSE);
                return MRFROMLONG(TRUE);
            default:
                break;
        }
    }
    const USHORT ch = SHORT1FROMMP(mp2);
    if ((flags & KC_CHAR) && ch >= 0x20 && !(flags & (KC_CTRL | KC_ALT))) return MRFROMLONG(Type(ch));
    return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
}

void SpinButton::Paint() {
    HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const RECTL rc = WindowRect(hwnd_);
    const RECTL arrows = ArrowColumn();
    RECTL field{rc.xLeft, rc.yBottom, arrows.xLeft, rc.yTop};
    WinFillRect(hps, &field, (Style() & SPBS_READONLY) ? SYSCLR_DIALOGBACKGROUND : SYSCLR_ENTRYFIELD);
    if (!(Style() & SPBS_NOBORDER)) DrawEdges(hps, field, false);
    const ULONG just = Style() & SPBS_JUSTCENTER;
    const ULONG align = just == SPBS_JUSTCENTER ? DT_CENTER : just == SPBS_JUSTRIGHT ? DT_RIGHT : DT_LEFT;
    RECTL textRect = Inset(field, 2);
    WinDrawText(hps, -1, text_.c_str(), &textRect, TextColor(hwnd_), 0, align | DT_VCENTER);
    if (HasFocus(hwnd_)) DrawFocusFrame(hps, field);
    if (HasArrows()) {
        const LONG middle = (arrows.yBottom + arrows.yTop) / 2;
        DrawArrowButton(hps, RECTL{arrows.xLeft, middle, arrows.xRight, arrows.yTop}, ArrowDirection::Up,
                        false);
        DrawArrowButton(hps, RECTL{arrows.xLeft, arrows.yBottom, arrows.xRight, middle}, ArrowDirection::Down,
                        false);
    }
    WinEndPaint(hps);
}

MRESULT SpinButton::Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case SPBM_SETLIMITS:
            return SetLimits(static_cast<LONG>(LONGFROMMP(mp1)), static_cast<LONG>(LONGFROMMP(mp2)));
        case SPBM_QUERYLIMITS:
            if (mp1) *static_cast<LONG*>(mp1) = upper_;
            if (mp2) *static_cast<LONG*>(mp2) = lower_;
            return MRFROMLONG(TRUE);
        case SPBM_SETCURRENTVALUE:
            SetValue(static_cast<LONG>(LONGFROMMP(mp1)));
            return MRFROMLONG(TRUE);
        case SPBM_SPINUP:
            return Spin(static_cast<LONG>(LONGFROMMP(mp1)));
        case SPBM_SPINDOWN:
            return Spin(-static_cast<LONG>(LONGFROMMP(mp1)));
        case SPBM_QUERYVALUE:
            return QueryValue(mp1, mp2);
        case SPBM_SETTEXTLIMIT:
            return SetTextLimit(SHORT1FROMMP(mp1));
        case SPBM_SETMASTER:
            master_ = HWNDFROMMP(mp1) == NULLHANDLE ? hwnd_ : HWNDFROMMP(mp1);
            WinInvalidateRect(hwnd_, nullptr, FALSE);
            return MRFROMLONG(TRUE);
        case WM_PAINT:
            Paint();
            return nullptr;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return Button1Down(mp1);
        case WM_CHAR:
            return Char(mp1, mp2);
        case WM_SETFOCUS:
            WinInvalidateRect(hwnd_, nullptr, FALSE);
            NotifyOwner(hwnd_, SHORT1FROMMP(mp2) ? SPBN_SETFOCUS : SPBN_KILLFOCUS, MPFROMHWND(hwnd_));
            return nullptr;
        default:
            return WinDefWindowProc(hwnd_, msg, mp1, mp2);
    }
}

MRESULT SpinButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return ControlWindows<SpinButton>::Proc(hwnd, msg, mp1, mp2);
}

}  // namespace platform::controls
