#include "wayland/HotKeyHold.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <span>

#include "platform/win.h"
#include "platform/win_input.h"
#include "platform/win_inputstream.h"

namespace platform::wayland {
namespace {

struct ShiftKey {
    USHORT flag;           // KC_* flag of the input stream
    LONG virtualKey;       // its key in the input stream's key-state table
    uint32_t left, right;  // the evdev keys that hold it; the left one's code is its scan code
};

constexpr std::array<ShiftKey, 3> kShiftKeys{{
    {KC_SHIFT, VK_SHIFT, KEY_LEFTSHIFT, KEY_RIGHTSHIFT},
    {KC_CTRL, VK_CTRL, KEY_LEFTCTRL, KEY_RIGHTCTRL},
    {KC_ALT, VK_ALT, KEY_LEFTALT, KEY_RIGHTALT},
}};

void Feed(UCHAR scan, LONG virtualKey, bool up) {
    KeyEvent key;
    key.scanCode = scan;
    key.virtualKey = static_cast<USHORT>(virtualKey);
    key.up = up;
    InputStream::Key(key);
}

// A one-pixel transparent surface in the top left corner, there only to hold the keyboard.
constexpr LayoutRect kCatcherRect{0, 0, 1, 1};

}  // namespace

HotKeyHold::HotKeyHold(Globals& globals) : globals_(globals) {}

HotKeyHold::~HotKeyHold() = default;

void HotKeyHold::Configure(ULONG shiftFlags, UCHAR forwardScan, UCHAR reverseScan) {
    const std::lock_guard lock(mutex_);
    shiftFlags_ = shiftFlags;
    scans_ = {forwardScan, reverseScan};
}

void HotKeyHold::Press(bool forward) {
    ULONG flags = 0;
    UCHAR scan = 0;
    {
        const std::lock_guard lock(mutex_);
        flags = shiftFlags_;
        scan = scans_[forward ? 0 : 1];
    }
    if (flags == 0 || scan == 0) return;
    for (std::size_t i = 0; i < kShiftKeys.size(); ++i) {
        if (!(flags & kShiftKeys[i].flag) || held_[i]) continue;
        Feed(static_cast<UCHAR>(kShiftKeys[i].left), kShiftKeys[i].virtualKey, false);
        held_[i] = true;
    }
    Feed(scan, 0, false);
    Feed(scan, 0, true);
    if (!catcher_) {
        catcher_ = std::make_unique<LayerSurface>(globals_);
        catcher_->SetKeyboard(LayerSurface::Keyboard::Exclusive);
        catcher_->Place(kCatcherRect);
        catcher_->Show(true);
    }
}

// The keyboard came to us: a shift key let go before it did is released now.
void HotKeyHold::OnEnter(std::span<const uint32_t> down) {
    const auto isDown = [&](uint32_t key) { return std::find(down.begin(), down.end(), key) != down.end(); };
    for (std::size_t i = 0; i < kShiftKeys.size(); ++i)
        if (held_[i] && !isDown(kShiftKeys[i].left) && !isDown(kShiftKeys[i].right)) Release(i);
    GiveBackIfDone();
}

// A shift key's release reached the input stream from the keyboard itself.
void HotKeyHold::OnKey(uint32_t key, bool down) {
    if (!catcher_ || down) return;
    for (std::size_t i = 0; i < kShiftKeys.size(); ++i)
        if (key == kShiftKeys[i].left || key == kShiftKeys[i].right) held_[i] = false;
    GiveBackIfDone();
}

void HotKeyHold::Release(std::size_t shift) {
    Feed(static_cast<UCHAR>(kShiftKeys[shift].left), kShiftKeys[shift].virtualKey, true);
    held_[shift] = false;
}

void HotKeyHold::GiveBackIfDone() {
    if (std::none_of(held_.begin(), held_.end(), [](bool held) { return held; })) catcher_.reset();
}

void HotKeyHold::Flush() {
    if (catcher_) catcher_->Flush();
}

}  // namespace platform::wayland
