#include "controls/settings/Slider.h"

#include <algorithm>

#include "controls/settings/ControlWindows.h"
#include "controls/settings/SettingsPainting.h"

namespace platform::controls {

namespace {

USHORT IncrementsFrom(const CREATESTRUCT& create) {
    const auto* data = static_cast<const SLDCDATA*>(create.pCtlData);
    return data && data->usScale1Increments >= 2 ? data->usScale1Increments : 2;
}

USHORT SpacingFrom(const CREATESTRUCT& create) {
    const auto* data = static_cast<const SLDCDATA*>(create.pCtlData);
    return data ? data->usScale1Spacing : 0;
}

}  // namespace

Slider::Slider(HWND hwnd, const CREATESTRUCT& create)
    : hwnd_(hwnd),
      increments_(IncrementsFrom(create)),
      spacing_(SpacingFrom(create)),
      armSize_{std::max<LONG>(create.cy / 3, 6), std::max<LONG>(create.cy / 2, 8)} {}

ULONG Slider::Style() const {
    return WinQueryWindowULong(hwnd_, QWL_STYLE);
}

// The arm and the buttons share one band; the scale (ticks and texts) takes the rest of the height.
Slider::Geometry Slider::Measure() const {
    const RECTL rc = WindowRect(hwnd_);
    Geometry g{};
    g.scaleBelow = !(Style() & SLS_TOP);
    const LONG bandBottom = g.scaleBelow ? rc.yTop - armSize_.cy : rc.yBottom;
    const LONG bandTop = bandBottom + armSize_.cy;
    const LONG button = (Style() & (SLS_BUTTONSLEFT | SLS_BUTTONSRIGHT)) ? armSize_.cy : 0;
    LONG left = rc.xLeft;
    LONG right = rc.xRight;
    if (Style() & SLS_BUTTONSLEFT) {
        g.decrement = RECTL{left, bandBottom, left + button, bandTop};
        g.increment = RECTL{left + button, bandBottom, left + 2 * button, bandTop};
        left += 2 * button + 2;
    } else if (Style() & SLS_BUTTONSRIGHT) {
        g.decrement = RECTL{right - 2 * button, bandBottom, right - button, bandTop};
        g.increment = RECTL{right - button, bandBottom, right, bandTop};
        right -= 2 * button + 2;
    }
    const LONG breadth = std::max<LONG>(4, armSize_.cy / 3);
    const LONG middle = (bandBottom + bandTop) / 2;
    g.shaft = RECTL{left, middle - breadth / 2, right, middle - breadth / 2 + breadth};
    g.range = spacing_ ? spacing_ * (increments_ - 1) : std::max<LONG>(1, right - left - armSize_.cx);
    const LONG armLeft = left + std::clamp<LONG>(position_, 0, g.range);
    g.arm = RECTL{armLeft, bandBottom, armLeft + armSize_.cx, bandTop};
    g.scaleTop = g.scaleBelow ? bandBottom - 1 : bandTop + 1;
    return g;
}

LONG Slider::PixelOf(LONG increment, LONG range) const {
    return (increment * range + (increments_ - 1) / 2) / (increments_ - 1);
}

LONG Slider::IncrementOf(LONG pixel, LONG range) const {
    return (pixel * (increments_ - 1) + range / 2) / range;
}

LONG Slider::CurrentIncrement() const {
    return IncrementOf(position_, Measure().range);
}

MRESULT Slider::SetInfo(USHORT attribute, USHORT type, MPARAM value) {
    if (attribute == SMA_SLIDERARMDIMENSIONS) {
        const LONG increment = CurrentIncrement();
        armSize_ = SIZEL{SHORT1FROMMP(value), SHORT2FROMMP(value)};
        position_ = PixelOf(increment, Measure().range);
    } else if (attribute == SMA_SLIDERARMPOSITION && type == SMA_INCREMENTVALUE) {
        const LONG increment = std::clamp<LONG>(static_cast<SHORT>(SHORT1FROMMP(value)), 0, increments_ - 1);
        position_ = PixelOf(increment, Measure().range);
    } else if (attribute == SMA_SLIDERARMPOSITION && type == SMA_RANGEVALUE) {
        position_ = std::clamp<LONG>(SHORT1FROMMP(value), 0, Measure().range);
    } else {
        return MRFROMLONG(FALSE);
    }
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT Slider::QueryInfo(USHORT attribute, USHORT type) const {
    const Geometry g = Measure();
    switch (attribute) {
        case SMA_SHAFTDIMENSIONS:
            return MRFROM2SHORT(USHORT(g.shaft.xRight - g.shaft.xLeft),
                                USHORT(g.shaft.yTop - g.shaft.yBottom));
        case SMA_SHAFTPOSITION:
            return MRFROM2SHORT(USHORT(g.shaft.xLeft), USHORT(g.shaft.yBottom));
        case SMA_SLIDERARMDIMENSIONS:
            return MRFROM2SHORT(USHORT(armSize_.cx), USHORT(armSize_.cy));
        case SMA_SLIDERARMPOSITION:
            if (type == SMA_INCREMENTVALUE)
                return MRFROMLONG(static_cast<ULONG>(IncrementOf(position_, g.range)));
            return MRFROM2SHORT(USHORT(position_), USHORT(g.range));
        default:
            return MRFROMLONG(0);
    }
}

MRESULT Slider::SetTickSize(USHORT increment, USHORT length) {
    if (increment == SMA_SETALLTICKS) {
        for (USHORT i = 0; i < increments_; ++i) ticks_[i] = length;
    } else if (increment < increments_) {
        ticks_[increment] = length;
    } else {
        return MRFROMLONG(FALSE);
    }
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

bool Slider::MoveTo(LONG pixel) {
    const LONG range = Measure().range;
    pixel = std::clamp<LONG>(pixel, 0, range);
    if (Style() & SLS_SNAPTOINCREMENT) pixel = PixelOf(IncrementOf(pixel, range), range);
    if (pixel == position_) return false;
    position_ = pixel;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return true;
}

void Slider::StepBy(LONG increments) {
    const LONG range = Measure().range;
    const LONG target = std::clamp<LONG>(IncrementOf(position_, range) + increments, 0, increments_ - 1);
    if (MoveTo(PixelOf(target, range))) Notify(SLN_CHANGE);
}

void Slider::Notify(USHORT code) {
    NotifyOwner(hwnd_, code, MPFROMLONG(static_cast<ULONG>(position_)));
}

MRESULT Slider::Button1Down(MPARAM mp1) {
    WinSetFocus(HWND_DESKTOP, hwnd_);
    if (Style() & SLS_READONLY) return MRFROMLONG(TRUE);
    const POINTL pt = PointFromMp(mp1);
    const Geometry g = Measure();
    if (Contains(g.arm, pt.x, pt.y)) {
        tracking_ = true;
        grabOffset_ = pt.x - g.arm.xLeft;
        WinSetCapture(HWND_DESKTOP, hwnd_);
    } else if (Contains(g.decrement, pt.x, pt.y)) {
        StepBy(-1);
    } else if (Contains(g.increment, pt.x, pt.y)) {
        StepBy(1);
    } else if (pt.x >= g.shaft.xLeft && pt.x < g.shaft.xRight) {
        StepBy(pt.x < g.arm.xLeft ? -1 : 1);
    }
    return MRFROMLONG(TRUE);
}

MRESULT Slider::MouseMove(MPARAM mp1) {
    if (!tracking_) return WinDefWindowProc(hwnd_, WM_MOUSEMOVE, mp1, nullptr);
    const POINTL pt = PointFromMp(mp1);
    if (MoveTo(pt.x - grabOffset_ - Measure().shaft.xLeft)) Notify(SLN_SLIDERTRACK);
    return MRFROMLONG(TRUE);
}

MRESULT Slider::Button1Up() {
    if (!tracking_) return MRFROMLONG(FALSE);
    tracking_ = false;
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    Notify(SLN_CHANGE);
    return MRFROMLONG(TRUE);
}

MRESULT Slider::Char(MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY) || (Style() & SLS_READONLY))
        return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    switch (SHORT2FROMMP(mp2)) {
        case VK_LEFT:
            StepBy(-1);
            return MRFROMLONG(TRUE);
        case VK_RIGHT:
            StepBy(1);
            return MRFROMLONG(TRUE);
        case VK_HOME:
            StepBy(-increments_);
            return MRFROMLONG(TRUE);
        case VK_END:
            StepBy(increments_);
            return MRFROMLONG(TRUE);
        default:
            return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    }
}

bool Slider::OwnerDraws(HPS hps, LONG part, const RECTL& rc) const {
    if (!(Style() & SLS_OWNERDRAW)) return false;
    OWNERITEM item{};
    item.hwnd = hwnd_;
    item.hps = hps;
    item.rclItem = rc;
    item.idItem = part;
    const USHORT id = WinQueryWindowUShort(hwnd_, QWS_ID);
    return LONGFROMMR(
        WinSendMsg(WinQueryWindow(hwnd_, QW_OWNER), WM_DRAWITEM, MPFROMSHORT(id), MPFROMP(&item)));
}

void Slider::PaintScale(HPS hps, const Geometry& g) const {
    const LONG direction = g.scaleBelow ? -1 : 1;
    const LONG lineHeight = LineHeight(hwnd_);
    for (const auto& [increment, length] : ticks_) {
        const LONG x = g.shaft.xLeft + PixelOf(increment, g.range) + armSize_.cx / 2;
        const LONG y1 = g.scaleTop, y2 = g.scaleTop + direction * length;
        RECTL tick{x, std::min(y1, y2), x + 1, std::max(y1, y2)};
        WinFillRect(hps, &tick, SYSCLR_WINDOWTEXT);
    }
    LONG longest = 0;
    for (const auto& tick : ticks_) longest = std::max<LONG>(longest, tick.second);
    for (const auto& [increment, text] : scaleTexts_) {
        const LONG x = g.shaft.xLeft + PixelOf(increment, g.range) + armSize_.cx / 2;
        const LONG y = g.scaleTop + direction * (longest + 1);
        RECTL box{x - 40, g.scaleBelow ? y - lineHeight : y, x + 40, g.scaleBelow ? y : y + lineHeight};
        WinDrawText(hps, -1, text.c_str(), &box, TextColor(hwnd_), 0, DT_CENTER | DT_VCENTER);
    }
}

void Slider::Paint() {
    HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const Geometry g = Measure();
    const RECTL whole = WindowRect(hwnd_);
    if (!OwnerDraws(hps, SDA_BACKGROUND, whole)) WinFillRect(hps, &whole, SYSCLR_DIALOGBACKGROUND);
    if (!OwnerDraws(hps, SDA_SLIDERSHAFT, g.shaft)) {
        WinFillRect(hps, &g.shaft, SYSCLR_BUTTONMIDDLE);
        DrawEdges(hps, g.shaft, false);
    }
    if (Style() & SLS_RIBBONSTRIP) {
        const RECTL ribbon =
            Inset(RECTL{g.shaft.xLeft, g.shaft.yBottom, (g.arm.xLeft + g.arm.xRight) / 2, g.shaft.yTop}, 1);
        if (!OwnerDraws(hps, SDA_RIBBONSTRIP, ribbon)) WinFillRect(hps, &ribbon, SYSCLR_HILITEBACKGROUND);
    }
    PaintScale(hps, g);
    if (g.decrement.xRight > g.decrement.xLeft) {
        DrawArrowButton(hps, g.decrement, ArrowDirection::Left, false);
        DrawArrowButton(hps, g.increment, ArrowDirection::Right, false);
    }
    if (!OwnerDraws(hps, SDA_SLIDERARM, g.arm)) {
        WinFillRect(hps, &g.arm, SYSCLR_BUTTONMIDDLE);
        DrawEdges(hps, g.arm, true);
    }
    if (HasFocus(hwnd_)) DrawFocusFrame(hps, g.arm);
    WinEndPaint(hps);
}

MRESULT Slider::Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case SLM_SETSLIDERINFO:
            return SetInfo(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), mp2);
        case SLM_QUERYSLIDERINFO:
            return QueryInfo(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
        case SLM_SETTICKSIZE:
            return SetTickSize(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
        case SLM_QUERYTICKSIZE: {
            auto it = ticks_.find(SHORT1FROMMP(mp1));
            return MRFROMLONG(it == ticks_.end() ? 0 : it->second);
        }
        case SLM_SETSCALETEXT:
            if (SHORT1FROMMP(mp1) >= increments_) return MRFROMLONG(FALSE);
            scaleTexts_[SHORT1FROMMP(mp1)] = mp2 ? static_cast<const char*>(mp2) : "";
            WinInvalidateRect(hwnd_, nullptr, FALSE);
            return MRFROMLONG(TRUE);
        case WM_PAINT:
            Paint();
            return nullptr;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return Button1Down(mp1);
        case WM_MOUSEMOVE:
            return MouseMove(mp1);
        case WM_BUTTON1UP:
            return Button1Up();
        case WM_CHAR:
            return Char(mp1, mp2);
        case WM_SETFOCUS:
            WinInvalidateRect(hwnd_, nullptr, FALSE);
            Notify(SHORT1FROMMP(mp2) ? SLN_SETFOCUS : SLN_KILLFOCUS);
            return nullptr;
        default:
            return WinDefWindowProc(hwnd_, msg, mp1, mp2);
    }
}

MRESULT SliderProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return ControlWindows<Slider>::Proc(hwnd, msg, mp1, mp2);
}

}  // namespace platform::controls
