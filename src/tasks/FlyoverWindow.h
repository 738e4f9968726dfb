// A flyover: the small framed window beside the bar that shows a task's full title while the pointer rests
// on its button. It is created hidden, sized to its text in the module's text font, and paints in the
// module's text colours as they are at each paint. The text settings come with it (TextSettings.h).
#pragma once

#include "foundation/WindowObject.h"
#include "tasks/TextSettings.h"

class FlyoverWindow : public WindowObject {
  public:
    // Creates the hidden window, owned by `hwndOwner`, with window id `id`, sized to `pszTitle`.
    FlyoverWindow(HWND hwndOwner, PCSZ pszTitle, ULONG id);
    // Releases the text; the base destroys the window.
    ~FlyoverWindow() override;

    MRESULT WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;

  private:
    void RegisterOnce();
    void SizeToText();
    MRESULT OnPaint();

    PSZ pszText;
    LONG cchText;
};
