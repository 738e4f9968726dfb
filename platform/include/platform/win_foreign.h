// Top-level windows that stand for windows of another window system (the real clients of a native
// desktop). Position calls on such a window are not applied by the window manager: they are handed to its
// ForeignWindow, which asks the other system; WinQueryClassName answers the class the other system knows it
// by. What the other system then does is mirrored onto the window
// by a thread inside a MirrorForeignState scope, where position calls apply as for any window.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::win {

class ForeignWindow {
  public:
    virtual ~ForeignWindow() = default;
    // Asks the other system for what a WinSetWindowPos of `hwnd` with these arguments asks; true when the
    // request could be made.
    virtual bool RequestPosition(HWND hwnd, HWND hwndInsertBehind, ULONG fl) = 0;
    // The class the other system gives `hwnd`'s window, which WinQueryClassName answers; empty to answer
    // the class the window was created with.
    virtual std::string ClassName(HWND hwnd) const = 0;
};

// Hands the position calls of top-level window `hwnd` to `foreign` (null gives them back to the window
// manager). False when `hwnd` is not a window.
bool SetForeignWindow(HWND hwnd, ForeignWindow* foreign);
// Whether `hwnd` stands for a window of another system.
bool IsForeignWindow(HWND hwnd);

struct Window;

// What a plain answer reads of a window: its words, as WinQueryWindowULong and WinQueryWindowPtr read them
// (0 for an index outside them), and its text, as WinDefWindowProc answers WM_QUERYWINDOWPARAMS.
class PlainWindowView {
  public:
    explicit PlainWindowView(const Window& window) : window_(window) {}
    std::uintptr_t Word(LONG index) const;
    MRESULT DefaultQueryWindowParams(MPARAM mp1) const;

  private:
    const Window& window_;
};

// What a window of a class answers from its words and text alone, for the messages whose answer is a plain
// read. A message sent from another thread to such a window is answered on the sending thread, without
// waking the owner, while the owner cannot destroy the window or change it; so the function only reads
// `window`, never blocks and calls nothing of the window system. It returns false for a message it leaves to
// the owner's procedure.
// A send-message hook on the owner's queue (or a system-wide one) still sees every message: with one set,
// sends go to the owner as usual.
using PlainAnswers = bool (*)(ULONG msg, MPARAM mp1, MPARAM mp2, const PlainWindowView& window,
                              MRESULT& result);
// Gives the registered class `className` its plain answers (null: none); false when no such class exists.
bool SetPlainAnswers(PCSZ className, PlainAnswers answers);

// One of our own top-level windows (not a foreign one), as a window system that shows them reads it.
struct OwnTopLevel {
    HWND hwnd;
    bool showing;  // visible
};
// What the native X thread reads, under one lock, of the windows noted since its last look
// (win_screenwatch.h): the windows it then compares, without a locked call per window.
struct NotedTopLevels {
    std::vector<OwnTopLevel> windows;  // our top-level windows that the noted ones are or draw in, each once
    std::vector<HWND> gone;            // noted handles that are no longer our windows under the desktop
};
NotedTopLevels OwnTopLevelsOf(std::span<const HWND> noted);
// Our top-level windows, the foreign ones left out, from the top of the z-order down, read under one lock.
std::vector<OwnTopLevel> OwnTopLevelWindows();

// While one lives on a thread, that thread's position calls on foreign windows apply directly.
class MirrorForeignState {
  public:
    MirrorForeignState();
    ~MirrorForeignState();
    MirrorForeignState(const MirrorForeignState&) = delete;
    MirrorForeignState& operator=(const MirrorForeignState&) = delete;
};

}  // namespace platform::win
