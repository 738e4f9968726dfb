#include "native/RawInput.h"

#include <X11/extensions/XInput2.h>

#include "platform/win.h"
#include "platform/win_inputstream.h"
#include "platform/win_system.h"
#include "present/X11Input.h"

namespace platform::native {
namespace {

constexpr int kXiMajor = 2;
constexpr int kXiMinor = 0;

}  // namespace

RawInput::RawInput(Display* display, HotKeyGrab& keys) : display_(display), keys_(keys) {
    int event = 0, error = 0, major = kXiMajor, minor = kXiMinor;
    if (!XQueryExtension(display_, "XInputExtension", &opcode_, &event, &error) ||
        XIQueryVersion(display_, &major, &minor) != Success) {
        opcode_ = 0;
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawMotion);
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    // A warp makes no raw motion, but the pointer crossing onto or off the bare root is told.
    XISetMask(bits, XI_Enter);
    XISetMask(bits, XI_Leave);
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
}

bool RawInput::Handle(XEvent& event) {
    if (event.type != GenericEvent || event.xcookie.extension != opcode_) return false;
    switch (event.xcookie.evtype) {
        case XI_RawMotion:
        case XI_Enter:
        case XI_Leave:
            FeedPointer();
            return true;
        case XI_RawKeyPress:
        case XI_RawKeyRelease:
            if (XGetEventData(display_, &event.xcookie)) {
                const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
                keys_.RawKey(static_cast<unsigned int>(raw->detail), event.xcookie.evtype == XI_RawKeyPress);
                XFreeEventData(display_, &event.xcookie);
            }
            return true;
        default:
            return false;
    }
}

void RawInput::FeedPointer() {
    Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y,
                      &buttons)) {
        const POINTL at = present::ScreenPointFromX(rootX, rootY, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
                                                    WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
        InputStream::MovePointer(at.x, at.y);
    }
}

}  // namespace platform::native
