#include "native/HotKeyGrab.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <utility>

#include "platform/win.h"
#include "platform/win_input.h"
#include "platform/win_inputstream.h"
#include "present/X11Input.h"

namespace platform::native {
namespace {

// X numbers its keycodes from 8 upwards; the scan code is the keycode less this.
constexpr unsigned int kKeycodeOffset = 8;

struct ShiftKey {
    USHORT flag;         // KC_* flag of the input stream
    LONG virtualKey;     // its key in the input stream's key-state table
    unsigned int mask;   // X modifier mask
    KeySym left, right;  // the keys that hold it
};

constexpr std::array<ShiftKey, 3> kShiftKeys{{
    {KC_SHIFT, VK_SHIFT, ShiftMask, XK_Shift_L, XK_Shift_R},
    {KC_CTRL, VK_CTRL, ControlMask, XK_Control_L, XK_Control_R},
    {KC_ALT, VK_ALT, Mod1Mask, XK_Alt_L, XK_Alt_R},
}};
constexpr unsigned int kShiftMasks = ShiftMask | ControlMask | Mod1Mask;

// A grab matches the modifiers exactly: Caps Lock and Num Lock (Mod2) must not keep a hot key from working.
constexpr std::array<unsigned int, 4> kLockVariants{0, LockMask, Mod2Mask, LockMask | Mod2Mask};

unsigned int MaskOfFlags(ULONG shiftFlags) {
    unsigned int mask = 0;
    for (const ShiftKey& key : kShiftKeys)
        if (shiftFlags & key.flag) mask |= key.mask;
    return mask;
}

}  // namespace

HotKeyGrab::HotKeyGrab(Display* display, std::function<bool(Window)> isOurs)
    : display_(display), root_(DefaultRootWindow(display)), isOurs_(std::move(isOurs)) {}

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
        const bool streamHasIt = (WinGetKeyState(HWND_DESKTOP, shift.virtualKey) & 0x8000) != 0;
        if ((press.state & shift.mask) == 0 || streamHasIt) continue;
        XKeyEvent modifier = press;
        modifier.keycode = XKeysymToKeycode(display_, shift.left);
        modifier.state = press.state & ~shift.mask;
        if (modifier.keycode != 0) Feed(modifier);
    }
}

void HotKeyGrab::RawKey(unsigned int keycode, bool down) {
    const unsigned int before = rawModifiers_;
    const unsigned int modifier = ModifierOf(keycode);
    rawModifiers_ = down ? rawModifiers_ | modifier : rawModifiers_ & ~modifier;
    if (down && Grabbed(keycode, before)) grabbedKeycode_ = keycode;
    if (keycode == grabbedKeycode_) {
        if (!down) grabbedKeycode_ = 0;
        return;
    }
    if (holding_ || FocusIsOurs()) return;
    XKeyEvent key{};
    key.type = down ? KeyPress : KeyRelease;
    key.display = display_;
    key.window = key.root = root_;
    key.keycode = keycode;
    key.state = before;
    Feed(key);
}

bool HotKeyGrab::Grabbed(unsigned int keycode, unsigned int state) const {
    const bool configured = keycode != 0 && (keycode == keycodes_[0] || keycode == keycodes_[1]);
    return configured && modifiers_ != 0 && (state & kShiftMasks) == modifiers_;
}

bool HotKeyGrab::FocusIsOurs() const {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return isOurs_(focus);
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
