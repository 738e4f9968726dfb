// The location indicator: while the bar is hidden, a thin line or small square in one of the sixteen
// logical colours marks the screen edge or corner where the bar will appear. It keeps itself on top of every
// other window with a one-second timer that runs exactly while it is visible. The bar hides it (Hide) while
// it is shown and shows it again (ShowOnTop) when it hides, if the indicator is enabled.
#pragma once

#include "foundation/WindowObject.h"

class IndicatorWindow : public WindowObject {
  public:
    // Reads the settings, creates the hidden window and shows it when the indicator is enabled. Position
    // and size come from the bar's first layout (Place).
    IndicatorWindow();
    // Writes the settings and stops the timer; the base destroys the window.
    ~IndicatorWindow() override;

    MRESULT WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;

    // Stores the three settings, shows or hides the window, and repaints it when shown. The width takes
    // effect at the next Place.
    void Apply(BOOL fIndicatorNew, LONG clrIndicatorNew, LONG IndicatorWidthNew);

    // Moves and sizes the window for `location` on a cxScreen x cyScreen screen and puts it on top, leaving
    // its visibility alone; location 0 (or above 12) leaves it where it was.
    void Place(ULONG location, LONG cxScreen, LONG cyScreen);

    BOOL Enabled() const { return fIndicator; }
    LONG ColorIndex() const { return clrIndicator; }
    LONG Width() const { return IndicatorWidth; }

  private:
    void RegisterOnce();
    MRESULT OnShow(MPARAM mp1, MPARAM mp2);
    MRESULT OnTimer(MPARAM mp1, MPARAM mp2);
    MRESULT OnPaint();
    void StopTimer();

    BOOL fIndicator;
    LONG clrIndicator;
    LONG IndicatorWidth;
    BOOL fTimer;
};
