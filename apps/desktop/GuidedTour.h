// The guided tour of the headless desktop: scripted input that shows the bar from the bottom edge, rests
// on a button (its flyover), switches with a click, opens the window-action menu, cycles with the hot keys,
// leaves the bar, and changes the settings in the notebook (location, the flyover's colour and font from
// the palettes, an ignored program), with a numbered picture and a transcript line at each step.
#pragma once

#include "platform/present.h"
#include "platform/types.h"

namespace host {

class GuidedTour {
  public:
    explicit GuidedTour(platform::present::TourRecorder& recorder);
    // Runs the tour on the virtual clock; the calling thread has no message queue.
    void Run();

  private:
    void Settle(ULONG ms);
    void MoveTo(POINTL at);
    void ShowBar();
    void RestOnButton(HWND button);
    void ClickButton(HWND button);
    void OpenWindowActions(HWND button);
    void CycleWithHotKeys();
    void LeaveBar();
    void ChangeSettings();
    void ClickOn(HWND control);
    // Drags item `item` of a palette onto `target` with mouse button 1.
    void DragOnto(HWND palette, ULONG item, HWND target);
    // The bar window when it is shown, else 0; its task button `index`, else 0.
    HWND ShownBar() const;
    HWND TaskButton(ULONG index) const;

    platform::present::TourRecorder& recorder_;
    LONG cx_;
    LONG cy_;
};

}  // namespace host
