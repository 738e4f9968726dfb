// Top-level windows that stand for windows of another window system (the real clients of a native
// desktop). Position calls on such a window are not applied by the window manager: they are handed to its
// ForeignWindow, which asks the other system; WinQueryClassName answers the class the other system knows it
// by. What the other system then does is mirrored onto the window
// by a thread inside a MirrorForeignState scope, where position calls apply as for any window.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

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

// The window words a plain answer reads: what WinQueryWindowULong and WinQueryWindowPtr would read, 0 for an
// index outside them.
class PlainWindowWords {
  public:
    PlainWindowWords(const std::atomic<std::uintptr_t>* words, ULONG cbWords) : words_(words), cb_(cbWords) {}
    std::uintptr_t At(LONG index) const {
        if (index < 0 || index % 4 != 0 || ULONG(index) + 4 > cb_) return 0;
        return words_[index / 4].load(std::memory_order_relaxed);
    }

  private:
    const std::atomic<std::uintptr_t>* words_;
    ULONG cb_;
};

// What a window of a class answers from its words alone, for the messages whose answer is a plain read.
// A message sent from another thread to such a window is answered on the sending thread, without waking the
// owner, while the owner cannot destroy the window; so the function only reads `words`, never blocks and
// calls nothing of the window system. It returns false for a message it leaves to the owner's procedure.
// A send-message hook on the owner's queue (or a system-wide one) still sees every message: with one set,
// sends go to the owner as usual.
using PlainAnswers = bool (*)(ULONG msg, MPARAM mp1, MPARAM mp2, const PlainWindowWords& words,
                              MRESULT& result);
// Gives the registered class `className` its plain answers (null: none); false when no such class exists.
bool SetPlainAnswers(PCSZ className, PlainAnswers answers);

// While one lives on a thread, that thread's position calls on foreign windows apply directly.
class MirrorForeignState {
  public:
    MirrorForeignState();
    ~MirrorForeignState();
    MirrorForeignState(const MirrorForeignState&) = delete;
    MirrorForeignState& operator=(const MirrorForeignState&) = delete;
};

}  // namespace platform::win
