// The cycle window of the hot keys: while the hot keys' shift keys are held, each press of the forward or
// reverse key moves a selection through the running tasks, and the window shows the selected task's title
// with its icon and the icons of two neighbours on each side; releasing the shift keys switches to the
// selection. The bar window sends it the key events (WM_USER+6 step, WM_USER+7 end). The tasks come from a
// snapshot in Z-order taken at the first press of each cycle, so a task started during a cycle is offered
// only by the next one.
#pragma once

#include "foundation/DialogObject.h"

class BarWindow;
class TaskList;

inline constexpr ULONG kCycleSlots = 5;

class CycleWindow : public DialogObject {
  public:
    // Loads the hidden dialog 100 from `hmodResources`; `pBar` gives the Golden CommPass settings of each
    // cycle's snapshot (none: Golden CommPass windows are left out).
    CycleWindow(HMODULE hmodResources, BarWindow* pBar);
    // Releases the blank pointer and a snapshot still held; the base destroys the dialog.
    ~CycleWindow() override;

    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;

    BOOL IsActive() const { return fActive; }
    ULONG Current() const { return iCurrent; }

  private:
    MRESULT OnStep(MPARAM mp1);
    MRESULT OnEnd();
    bool StartCycle(bool reverse);
    ULONG StartIndex(bool reverse) const;
    ULONG Next(ULONG k) const;
    ULONG Prev(ULONG k) const;
    void ShowSelection();
    void BlankSlots();
    void Release();

    BarWindow* pBar;
    BOOL fActive;
    TaskList* pSnapshot;
    ULONG iCurrent;
    HPOINTER hptrBlank;
    HWND ahwndSlots[kCycleSlots];
    ULONG cTasks;
};
