// Fixture of the page tests: a real bar (BarTest's), and a stand-in for the settings dialog, a recorder
// window holding a real notebook, into which the pages insert themselves. What a page passes on to the
// settings dialog (Ok, Cancel, Help) is in the recorder log. Modal dialogs a page opens are driven from
// inside their loop by DuringModalLoop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BarTest.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "settings/NotebookPage.h"

namespace pagestest {

class PageTest : public bartest::BarTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    template <class Page>
    Page& MakePage() {
        auto* page = new Page(bar, hwndSettings, hwndNotebook);
        pages.push_back(page);
        return *page;
    }
    void DeletePage(NotebookPage& page);
    // What the settings dialog sends a page on Ok.
    void ApplyPage(NotebookPage& page);

    // Runs `step` once the dialog with id `idDialog` shows, from inside its modal loop; the test then starts
    // the dialog as the user would.
    void DuringDialog(ULONG idDialog, std::function<void(HWND)> step);
    // The visible top-level window with dialog id `id`, or none.
    static HWND TopLevelWithId(ULONG id);

    HWND Control(const NotebookPage& page, ULONG id) const;
    LONG Send(HWND hwnd, ULONG msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr);
    bool Checked(HWND hwnd) { return Send(hwnd, BM_QUERYCHECK) != 0; }

    HWND hwndSettings = NULLHANDLE;
    HWND hwndNotebook = NULLHANDLE;
    HWND hwndDriver = NULLHANDLE;
    std::vector<NotebookPage*> pages;
};

}  // namespace pagestest
