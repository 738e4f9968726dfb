// The spin button class (WC_SPINBUTTON): value, limits, the typed text, arrows, drawing.
#pragma once

#include <string>

#include "platform/win.h"

namespace platform::controls {

class SpinButton {
  public:
    SpinButton(HWND hwnd, const CREATESTRUCT& create);
    MRESULT Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2);

  private:
    ULONG Style() const;
    bool HasArrows() const;
    RECTL ArrowColumn() const;

    void SetValue(LONG value);
    MRESULT Spin(LONG steps);
    MRESULT SetLimits(LONG upper, LONG lower);
    MRESULT QueryValue(MPARAM mp1, MPARAM mp2);
    MRESULT SetTextLimit(USHORT limit);
    // An arrow pressed by the user: notification first, a step of one if the owner changed nothing.
    void Arrow(bool up);

    SpinButton* FocusedServant() const;
    MRESULT Button1Down(MPARAM mp1);
    MRESULT Char(MPARAM mp1, MPARAM mp2);
    bool Type(USHORT ch);
    void Paint();

    HWND hwnd_;
    HWND master_;
    LONG value_ = 0;
    LONG lower_ = 0;
    LONG upper_ = 0;
    std::string text_ = "0";
    USHORT textLimit_ = 0;  // 0: no limit
};

MRESULT SpinButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
