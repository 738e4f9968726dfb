#include "native/HotKeyGrab.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "platform/win_input.h"
#include "platform/win_inputstream.h"
#include "present/X11Input.h"

namespace platform::native {
namespace {

// X numbers its keycodes from 8 upwards; the scan code is the keycode less this.
constexpr unsigned int kKeycodeOffset = 8;

struct ShiftKey {
    USHORT flag;         // KC_* flag of the input stream
    unsigned int mask;   // X modifier mask
    KeySym left, right;  // the keys that hold it
};

constexpr std::array<ShiftKey, 3> kShiftKeys{{
    {KC_SHIFT, ShiftMask, XK_Shift_L, XK_Shift_R},
    {KC_CTRL, ControlMask, XK_Control_L, XK_Control_R},
    {KC_ALT, Mod1Mask, XK_Alt_L, XK_Alt_R},
}};

// A grab matches the modifiers exactly: Caps Lock and Num Lock (Mod2) must not keep a hot key from working.
constexpr std::array<unsigned int, 4> kLockVariants{0, LockMask, Mod2Mask, LockMask | Mod2Mask};

unsigned int MaskOfFlags(ULONG shiftFlags) {
    unsigned int mask = 0;
    for (const ShiftKey& key : kShiftKeys)
        if (shiftFlags & key.flag) mask |= key.mask;
    return mask;
}

}  // namespace

HotKeyGrab::HotKeyGrab(Display* display) : display_(display), root_(DefaultRootWindow(display)) {}

void HotKeyGrab::Grab(ULONG shiftFlags, const std::array<UCHAR, 2>& scans) {
    Ungrab();
    modifiers_ = MaskOfFlags(shiftFlags);
    if (modifiers_ == 0) return;
    for (std::size_t i = 0; i < scans.size(); ++i) {
        keycodes_[i] = scans[i] != 0 ? scans[i] + kKeycodeOffset : 0;
        if (keycodes_[i] == 0) continue;
        for (unsigned int locks : kLockVariants)
            XGrabKey(display_, static_cast<int>(keycodes_[i]), modifiers_ | locks, root_, False,
                     GrabModeAsync, GrabModeAsync);
    }
}

void HotKeyGrab::Ungrab() {
    for (unsigned int& keycode : keycodes_) {
        if (keycode == 0) continue;
        for (unsigned int locks : kLockVariants)
            XUngrabKey(display_, static_cast<int>(keycode), modifiers_ | locks, root_);
        keycode = 0;
    }
}

bool HotKeyGrab::Handle(XEvent& event) {
    if ((event.type != KeyPress && event.type != KeyRelease) || event.xkey.window != root_) return false;
    XKeyEvent& key = event.xkey;
    if (key.type == KeyPress && !holding_) BeginHolding(key);
    Feed(key);
    // The state is the one before this event: the cycle ends when the release leaves no shift key held.
    if (key.type == KeyRelease && holding_ && (key.state & ~ModifierOf(key.keycode) & modifiers_) == 0) {
        XUngrabKeyboard(display_, key.time);
        holding_ = false;
    }
    return true;
}

// The shift keys went down while a real program had the keyboard: the input stream learns of them first,
// so that the hot key carries its shift flags. Then the keyboard stays ours until they are released.
void HotKeyGrab::BeginHolding(const XKeyEvent& press) {
    FeedHeldModifiers(press);
    holding_ = XGrabKeyboard(display_, root_, False, GrabModeAsync, GrabModeAsync, press.time) == GrabSuccess;
}

void HotKeyGrab::FeedHeldModifiers(const XKeyEvent& press) {
    for (const ShiftKey& shift : kShiftKeys) {
        if ((press.state & shift.mask) == 0) continue;
        XKeyEvent modifier = press;
        modifier.keycode = XKeysymToKeycode(display_, shift.left);
        modifier.state = press.state & ~shift.mask;
        if (modifier.keycode != 0) Feed(modifier);
    }
}

void HotKeyGrab::Feed(XKeyEvent key) {
    InputStream::Key(present::KeyFromX(key));
}

unsigned int HotKeyGrab::ModifierOf(unsigned int keycode) const {
    const KeySym keysym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), 0, 0);
    for (const ShiftKey& shift : kShiftKeys)
        if (keysym == shift.left || keysym == shift.right) return shift.mask;
    if (keysym == XK_Meta_L || keysym == XK_Meta_R) return Mod1Mask;
    return 0;
}

}  // namespace platform::native
