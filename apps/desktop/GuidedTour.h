// The guided tour of the headless desktop: scripted input that shows the bar from the bottom edge, rests
// on a button (its flyover), switches with a click, opens the window-action menu, cycles with the hot keys
// and leaves the bar, with a numbered picture and a transcript line at each step.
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
    // The bar window when it is shown, else 0; its task button `index`, else 0.
    HWND ShownBar() const;
    HWND TaskButton(ULONG index) const;

    platform::present::TourRecorder& recorder_;
    LONG cx_;
    LONG cy_;
};

}  // namespace host
