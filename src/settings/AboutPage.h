// The About page (dialog 800): the product's name and the version line of the build. It has nothing to
// apply; its buttons act on the whole notebook like every page's.
#pragma once

#include "settings/NotebookPage.h"

class AboutPage : public NotebookPage {
  public:
    AboutPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);
};
