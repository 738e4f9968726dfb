// Fixture of the settings notebook's tests: the bar of the bar tests (real DRAVHOOK, real frames), shown,
// and a way to act inside the notebook's modal loop. WithNotebook chooses "~Dravlen settings" from the bar
// and runs the test's steps from a window of the test that the notebook's loop dispatches; the steps press
// the notebook's buttons through the real dialog, and end it.
#pragma once

#include <functional>
#include <vector>

#include "BarTest.h"
#include "platform/win_dialogs.h"

namespace settingstest {

// What had reached the bar and DRAVHOOK when a page had just applied itself.
struct AppliedState {
    ULONG page;  // the page's dialog id
    ULONG location;
    ULONG hookLocation;
    ULONG hookDelay;
    ULONG hookShift;
    LONG indicatorWidth;
    BOOL ignoresInvisible;
    ULONG gcpMessages;
    LONG textColor;
    bool operator==(const AppliedState&) const = default;
};

// The seven pages in tab order.
inline constexpr ULONG kPagesInTabOrder[] = {IDD_LOCATION_PAGE, IDD_TEXT_PAGE,   IDD_INDICATOR_PAGE,
                                             IDD_KEYS_PAGE,     IDD_IGNORE_PAGE, IDD_GCP_PAGE,
                                             IDD_ABOUT_PAGE};

class NotebookTest : public bartest::BarTest {
  protected:
    using Steps = std::function<void(HWND dialog)>;

    void SetUp() override;
    void TearDown() override;

    // Opens the notebook from the shown bar and runs `steps` while it is open. Steps that leave it open fail
    // the test, and the notebook is cancelled so that the test goes on.
    void WithNotebook(const Steps& steps);
    // Chooses "~Dravlen settings" as the bar's menu does.
    void ChooseSettings();

    // The notebook's page ids in tab order; the id and the window of page `idDlg` (its page data).
    static std::vector<ULONG> PageIds(HWND dialog);
    static ULONG PageId(HWND dialog, ULONG idDlg);
    static HWND Page(HWND dialog, ULONG idDlg);
    template <class PageClass>
    static PageClass& PageObject(HWND dialog, ULONG idDlg) {
        return dynamic_cast<PageClass&>(
            *static_cast<DialogObject*>(WinQueryWindowPtr(Page(dialog, idDlg), QWL_USER)));
    }
    static void TurnTo(HWND dialog, ULONG idDlg);
    // Presses a button or box of page `idDlg` and lets what it posts be handled.
    void Click(HWND dialog, ULONG idDlg, ULONG id);
    ULONG Checked(HWND dialog, ULONG idDlg, ULONG id);

    // From now on, notes the state of the bar and DRAVHOOK each time a page of the notebook has applied.
    void RecordApplies(HWND dialog);

    std::vector<AppliedState> applied;

  public:
    void NoteApplied(ULONG page);
};

}  // namespace settingstest
