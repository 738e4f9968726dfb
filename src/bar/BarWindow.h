// The bar: the hidden strip of task buttons along one screen edge (class "DravlenMain") that DRAVHOOK asks
// to show when the pointer reaches the edge and to hide when it leaves. The object owns the bar window, its
// two arrow buttons, the task buttons and flyovers while shown, the main settings and the bar's helpers
// (ignore list, indicator, icon cache, task-list snapshot, cycle window), and wires DRAVHOOK to the window.
//
// Construction and destruction: BarWindow.cpp. Layout: BarLayout.cpp and BarButtons.cpp. The window
// procedure is one switch in BarWindowProc.cpp whose cases live in a file per concern.
#pragma once

#include "bar/BarGeometry.h"
#include "bar/BarSettings.h"
#include "foundation/WindowObject.h"
#include "platform/gpi_pointers.h"
#include "resources/dialog.h"

class IgnoreList;
class IndicatorWindow;
class IconCache;
class TaskList;
class CycleWindow;
class FlyoverWindow;
class DialogObject;

inline constexpr char kBarClass[] = "DravlenMain";
inline constexpr ULONG kNoFlyover = 0xFFFF;
inline constexpr ULONG kFlyoverIdBit = 0x8000;

class BarWindow : public WindowObject {
  public:
    BarWindow(HMODULE hmodResources, HWND hwndAgent);
    // Removes the hooks first, then deletes the children, each writing its settings, and writes its own.
    ~BarWindow() override;

    // BarWindowProc.
    MRESULT WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;

    void SetLocation(ULONG location);
    void SetDelay(ULONG milliseconds);
    void SetHotKeys(const HotKeysRecord& keys);
    void RequestHelp(ULONG panel);

    // Layout.
    void ComputeBarGeometry();
    void CreateTaskButtons(ULONG requestedFirst);
    ULONG PlaceButtons();
    ULONG PlaceButtonsReversed();
    void ApplyButtonLayout();
    void DestroyTaskButtons();
    void RebuildButtons();
    void RefreshIfShown();
    // Tells the open Ignore page, if any, to refill its list of windows.
    void NotifyIgnorePage();

    // The settings pages write these directly; the layout follows at the next ComputeBarGeometry.
    BarSettings settings{};
#if DRAVLEN_BUILD_2X
    BOOL fWarp = FALSE;  // the system is version 20.30 or later
#endif
    BOOL fNotebookOpen = FALSE;
    DialogObject* pIgnorePage = nullptr;  // the open Ignore page; set and cleared by the page itself
    HWND hwndSettings = NULLHANDLE;       // the open settings notebook; set and cleared by the notebook

    // What the pages, the task buttons and the cycle window read.
    HMODULE ResourceModule() const {
        return hmodResources;
    }
    IgnoreList* Ignored() const {
        return pIgnoreList;
    }
    IndicatorWindow* Indicator() const {
        return pIndicator;
    }
    IconCache* Icons() const {
        return pIconCache;
    }
    CycleWindow* Cycle() const {
        return pCycleWindow;
    }
    const TaskList* Tasks() const {
        return pTaskList;
    }
    ULONG TaskCount() const;
    BOOL IsShown() const {
        return fShown;
    }
    BOOL IsMenuOpen() const {
        return fMenuOpen;
    }
    ULONG FirstVisible() const {
        return firstVisible;
    }
    ULONG FlyoverIndex() const {
        return iFlyover;
    }
    HWND ShownFlyover() const {
        return hwndFlyover;
    }
    HWND TaskButton(ULONG i) const {
        return i < TaskCount() ? ahwndButtons[i] : NULLHANDLE;
    }
    HWND Flyover(ULONG i) const;
    const SWP* ButtonPositions() const {
        return aswpButtons;
    }
    const SWP* FlyoverPositions() const {
        return aswpFlyovers;
    }
    const BarStrip& Strip() const {
        return strip;
    }
    LONG ButtonWidth() const {
        return cxButton;
    }
    LONG ButtonHeight() const {
        return cyButton;
    }
    HWND Arrow(ULONG index) const {
        return aswpArrows[index].hwnd;
    }

  private:
    void LoadBarSettings();
    void SaveBarSettings();
    void WireHook();
    HWND CreateArrowButton(HPOINTER hptr, ULONG id);
    HWND CreateTaskButton(ULONG i, ULONG style);
    void ReplaceArrowImages(const ULONG (&idPointers)[kArrowCount]);
    void PlaceVisibleButton(ULONG i, LONG along);

    // BarWindowProc cases.
    void ShowBar();
    void HideBar();
    void OnShowHide(MPARAM mp1);
    void OnButtonMenu(MPARAM mp1);
    void OnSwitchEntryAdded(ULONG msg, MPARAM mp1, MPARAM mp2);
    void OnSwitchEntryChanged(ULONG msg, MPARAM mp1, MPARAM mp2);
    void OnSwitchEntryRemoved(ULONG msg, MPARAM mp1, MPARAM mp2);
    void OnRefresh(ULONG msg, MPARAM mp1, MPARAM mp2);
    void ForwardToCycleWindow(ULONG msg, MPARAM mp1, MPARAM mp2);
    void OnStartDelay();
    MRESULT OnTimer(ULONG msg, MPARAM mp1, MPARAM mp2);
    void OnPaint();
    void OnCommand(MPARAM mp1, MPARAM mp2);
    void Scroll(LONG step);
    void SwitchToTask(ULONG i);
    void Shutdown();
    void OpenSettings();
    MRESULT OnContextMenu();
    void OnMenuEnd();
    void OnControlPointer(ULONG id);
    void OnMouseMove();
    void HideShownFlyover();

    HWND hwndAgent;
    HMODULE hmodResources;
    IgnoreList* pIgnoreList = nullptr;
    IndicatorWindow* pIndicator = nullptr;
    IconCache* pIconCache = nullptr;
    TaskList* pTaskList = nullptr;
    CycleWindow* pCycleWindow = nullptr;
    ULONG firstVisible = 0;
    HWND* ahwndButtons = nullptr;
    FlyoverWindow** apFlyovers = nullptr;
    LONG cxIcon = 0;
    LONG cxIconHalf = 0;
    LONG cyIcon = 0;
    LONG cyIconHalf = 0;
    LONG cxButton = 0;
    LONG cyButton = 0;
    LONG cxScreen = 0;
    LONG cyScreen = 0;
    BarStrip strip{};
    SWP* aswpButtons = nullptr;
    SWP* aswpFlyovers = nullptr;
    SWP aswpArrows[kArrowCount]{};
    HPOINTER ahptrArrows[kArrowCount]{};
    BOOL fShown = FALSE;
    ULONG iFlyover = kNoFlyover;
    HWND hwndFlyover = NULLHANDLE;
    BOOL fMenuOpen = FALSE;
    HWND hwndBarMenu = NULLHANDLE;  // the last menu 101 loaded; replaced by the next, so that one is kept
};
