#include "native/ManagedWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <mutex>

#include "platform/win.h"
#include "platform/win_frame.h"
#include "win/Window.h"
#include "win/WindowManager.h"

namespace platform::native {
namespace {

constexpr int kFormat8 = 8;
constexpr int kFormat32 = 32;

}  // namespace

bool WantsManaging(HWND hwnd) {
    return WinWindowFromID(hwnd, FID_TITLEBAR) != NULLHANDLE;
}

void MarkOwn(Display* display, const Atoms& atoms, Window window) {
    // Xlib takes format 32 data as C longs, even where a long has 64 bits, so the process id is
    // widened before its address is passed.
    const long owner = getpid();
    XChangeProperty(display, window, atoms.dravlenOwn, XA_CARDINAL, kFormat32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&owner), 1);
}

void DescribeManaged(Display* display, const Atoms& atoms, Window window) {
    Atom protocols[] = {atoms.wmDeleteWindow};
    XSetWMProtocols(display, window, protocols, 1);
    // flags, functions, decorations, input mode, status: only the decorations are given, and they are none.
    constexpr long kMotifDecorationsFlag = 2;
    const long motif[5] = {kMotifDecorationsFlag, 0, 0, 0, 0};
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motifHints, motifHints, kFormat32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
}

void SetManagedSize(Display* display, Window window, LONG cx, LONG cy, bool sizable) {
    XSizeHints* sizes = XAllocSizeHints();
    if (sizes == nullptr) return;
    constexpr int kSmallestSide = 32;
    sizes->flags = USPosition | PPosition | PMinSize | (sizable ? 0 : PMaxSize);
    sizes->min_width = sizable ? kSmallestSide : static_cast<int>(cx);
    sizes->min_height = sizable ? kSmallestSide : static_cast<int>(cy);
    sizes->max_width = static_cast<int>(cx);
    sizes->max_height = static_cast<int>(cy);
    XSetWMNormalHints(display, window, sizes);
    XFree(sizes);
}

void SetManagedTitle(Display* display, const Atoms& atoms, Window window, const std::string& title) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
    const auto length = static_cast<int>(title.size());
    XChangeProperty(display, window, atoms.netWmName, atoms.utf8String, kFormat8, PropModeReplace, bytes,
                    length);
    XChangeProperty(display, window, atoms.wmName, XA_STRING, kFormat8, PropModeReplace, bytes, length);
}

// Read from what the window manager keeps: asking the frame's thread (WinQueryWindowText) would hold the
// X thread up while that thread is busy.
std::string FrameTitle(HWND hwnd) {
    auto& wm = win::WindowManager::Get();
    // Held until the text is copied into the return value, so `w` is not read after the lock is
    // given up.
    std::lock_guard lock(wm.lock);
    const win::Window* w = wm.table.Find(hwnd);
    return w != nullptr ? w->text : std::string();
}

bool IsDeleteRequest(const XClientMessageEvent& message, const Atoms& atoms) {
    // The format is checked before data.l is read, because the union holds longs only in format
    // 32.
    return message.message_type == atoms.wmProtocols && message.format == kFormat32 &&
           static_cast<Atom>(message.data.l[0]) == atoms.wmDeleteWindow;
}

}  // namespace platform::native
