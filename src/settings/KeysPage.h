// The Keys page (dialog 600): whether the hot keys are on, the shift keys they need, and the forward and
// reverse key. The two key fields capture the next key pressed in them (without a shift key) and show its
// name. The page edits a working copy of the bar's hot-key record; Apply refuses a choice without a shift
// key, otherwise hands the record to the bar and DRAVHOOK.
#pragma once

#include "bar/HotKeysRecord.h"
#include "settings/NotebookPage.h"

inline constexpr char kNoShiftKeyMessage[] = "At least one shift key must be selected.";

class KeysPage : public NotebookPage {
  public:
    KeysPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);
    // Gives the key fields their own procedure back.
    ~KeysPage() override;

    // "~Enable hot keys" enables or disables the shift boxes and the key fields; the rest goes to the base.
    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;
    void Apply() override;

    const HotKeysRecord& WorkingKeys() const { return keys; }

    // The subclass procedure of the two key fields; window word 0 of a field names its page.
    static MRESULT KeyFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    // Shows in `field` the name of a virtual key (kind 1) or the character (any other kind) `code`.
    static void ShowKeyName(HWND field, ULONG kind, ULONG code);

  private:
    void EnableKeyControls(BOOL enable);
    bool CaptureKey(HWND field, MPARAM mp1, MPARAM mp2);

    static constexpr ULONG kKeyControlCount = 5;

    PFNWP pfnEntryField = nullptr;  // the entry fields' own procedure
    HotKeysRecord keys{};
    HWND ahwndKeyControls[kKeyControlCount]{};  // the shift boxes and the key fields
};
