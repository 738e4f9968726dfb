// The slider class (WC_SLIDER): increments, arm position and size, ticks and scale texts, dragging,
// owner-drawn parts, drawing.
#pragma once

#include <map>
#include <string>

#include "platform/win.h"
#include "platform/win_slider.h"

namespace platform::controls {

class Slider {
  public:
    Slider(HWND hwnd, const CREATESTRUCT& create);
    MRESULT Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2);

  private:
    struct Geometry {
        RECTL shaft;
        RECTL arm;
        RECTL decrement;  // arrow buttons; empty without SLS_BUTTONSLEFT/RIGHT
        RECTL increment;
        LONG range;     // pixels the arm's left edge can travel
        LONG scaleTop;  // ticks hang from here (scale below) or rise from here (scale above)
        bool scaleBelow;
    };

    ULONG Style() const;
    Geometry Measure() const;
    LONG PixelOf(LONG increment, LONG range) const;
    LONG IncrementOf(LONG pixel, LONG range) const;
    LONG CurrentIncrement() const;

    MRESULT SetInfo(USHORT attribute, USHORT type, MPARAM value);
    MRESULT QueryInfo(USHORT attribute, USHORT type) const;
    MRESULT SetTickSize(USHORT increment, USHORT length);
    // Moves the arm; returns whether it moved.
    bool MoveTo(LONG pixel);
    void StepBy(LONG increments);
    void Notify(USHORT code);

    MRESULT Button1Down(MPARAM mp1);
    MRESULT MouseMove(MPARAM mp1);
    MRESULT Button1Up();
    MRESULT Char(MPARAM mp1, MPARAM mp2);

    void Paint();
    // Offers a part to the owner with SLS_OWNERDRAW; true when the owner drew it.
    bool OwnerDraws(HPS hps, LONG part, const RECTL& rc) const;
    void PaintScale(HPS hps, const Geometry& g) const;

    HWND hwnd_;
    USHORT increments_;
    USHORT spacing_;
    SIZEL armSize_;
    LONG position_ = 0;  // pixels from the start of the shaft
    std::map<USHORT, USHORT> ticks_;
    std::map<USHORT, std::string> scaleTexts_;
    bool tracking_ = false;
    LONG grabOffset_ = 0;
};

MRESULT SliderProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
