// Our own top-level windows as X windows: each visible top-level window of the platform (the proxies
// aside) is an X window at its place showing its cairo surface. Frames with a title bar are managed by the
// window manager (ManagedWindow.h): what it does to their place is mirrored onto the frames, and its
// request to close one reaches the frame as WM_CLOSE. The others are override-redirect, kept above the
// real clients in the platform's z-order. The window system says when something they show may have
// changed, and which windows (win_screenwatch.h, a descriptor in the X thread's poll); Refresh then
// compares those windows and puts only the bands of rows that changed, into a pixmap kept on the server
// as the X window's background: an unmapped or covered window shows its picture again without any put.
// Input on these X windows feeds the input stream with screen positions.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "native/Atoms.h"
#include "native/WindowIdentity.h"
#include "platform/win.h"
#include "platform/win_foreign.h"
#include "platform/win_screenwatch.h"

namespace platform::native {

class OwnWindows {
  public:
    OwnWindows(Display* display, const Atoms& atoms);
    OwnWindows(const OwnWindows&) = delete;
    OwnWindows& operator=(const OwnWindows&) = delete;

    // Readable when our windows may have changed since the last Refresh.
    int ChangesFd() const { return changesFd_; }
    // Brings our X windows up to date where they may have changed.
    void Refresh();
    // Puts our mapped override-redirect windows back above the clients (after the clients' stacking
    // changed), in the order they had.
    void KeepAboveClients();
    // Destroys the X windows before the connection closes; a lost connection is left alone.
    void Close(bool lost);
    // Redraws where one of our X windows was exposed, or feeds its input to the input stream; false for an
    // event of any other window.
    bool Handle(XEvent& event);
    // Whether one of our menus holds the keyboard (its keys then come as our window's events).
    bool HoldsKeyboard() const { return keyboardHolder_ != 0; }
    // The platform window an X window shows, 0 for none.
    HWND WindowOf(Window window) const;
    // Whether one of the bar family (our windows the window manager does not manage) is mapped that is
    // more than a line thick: a bar, a menu, a flyover, not a mark along an edge.
    bool AnyPanelMapped() const;

  private:
    struct Shown {
        Window window = 0;
        LONG x = 0, y = 0, cx = 0, cy = 0;  // on the root
        bool mapped = false;
        bool shownOnce = false;
        bool managed = false;
        bool menu = false;
        bool ownerLinked = false;           // WM_TRANSIENT_FOR names the owner's X window, or it has none
        std::string title;                  // as last given to the window manager
        std::vector<std::uint32_t> pixels;  // what the X window shows, rows from the top
        Pixmap picture = 0;                 // the same on the server: the X window's background
    };

    void Compare(const win::ScreenChanges& changes);
    bool CompareWindow(HWND hwnd, bool showing);
    std::vector<HWND> MappedTopFirst() const;
    bool Show(Shown& shown, bool visible);
    void Destroy(const Shown& shown);
    bool WaitsForFirstShow(HWND hwnd);
    void Place(HWND hwnd, Shown& shown, const SWP& swp);
    void Create(HWND hwnd, Shown& shown, const SWP& swp, LONG left, LONG top);
    void LinkOwners();
    void LinkOwner(HWND hwnd, Shown& shown);
    void Retitle(HWND hwnd, Shown& shown);
    void Mirror(HWND hwnd, Shown& shown, const XConfigureEvent& event);
    bool HandleInput(XEvent& event);
    void Draw(HWND hwnd, Shown& shown);
    void PutRows(Shown& shown, LONG top, LONG rows);
    void Restack(const std::vector<HWND>& topFirst);
    void Forget(const std::vector<HWND>& gone);
    void NewPicture(Shown& shown);
    void HoldKeyboardForMenus(const std::vector<HWND>& visible);

    Display* display_;
    const Atoms& atoms_;
    WindowIdentity identity_;
    GC gc_ = nullptr;
    int changesFd_ = -1;
    std::map<HWND, Shown> shown_;
    std::unordered_set<HWND> waiting_;  // hidden windows whose X window is made at their first show
    std::set<HWND> unlinked_;           // managed windows whose owner's X window is not made yet
    bool lookedOnce_ = false;
    std::vector<Window> stacked_;  // mapped X windows, top first, as last restacked
    Window keyboardHolder_ = 0;    // the menu's X window holding the keyboard grab, 0 for none
};

}  // namespace platform::native
