#include "wayland/HotKeyHold.h"

#include <linux/input-event-codes.h>
#include <unistd.h>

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

// The keys the compositor reports: evdev codes, which are the scan codes the input stream knows.
std::span<const uint32_t> KeysOf(wl_array* keys) {
    return {static_cast<const uint32_t*>(keys->data), keys->size / sizeof(uint32_t)};
}

// A one-pixel transparent surface in the top left corner, there only to hold the keyboard.
constexpr LayoutRect kCatcherRect{0, 0, 1, 1};

}  // namespace

const wl_keyboard_listener HotKeyHold::kListener = {
    .keymap = [](void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); },
    .enter = [](void* data, wl_keyboard*, uint32_t, wl_surface*,
                wl_array* keys) { static_cast<HotKeyHold*>(data)->OnEnter(keys); },
    .leave = [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    .key =
        [](void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
            static_cast<HotKeyHold*>(data)->OnKey(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
        },
    .modifiers = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

HotKeyHold::HotKeyHold(Globals& globals) : globals_(globals) {
    globals_.onKeyboardCapability = [this](uint32_t capabilities) { OnCapabilities(capabilities); };
    OnCapabilities(globals_.seatCapabilities);
}

HotKeyHold::~HotKeyHold() {
    globals_.onKeyboardCapability = nullptr;
    catcher_.reset();
    if (keyboard_ != nullptr) wl_keyboard_release(keyboard_);
}

void HotKeyHold::OnCapabilities(uint32_t capabilities) {
    const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (hasKeyboard && keyboard_ == nullptr) {
        keyboard_ = wl_seat_get_keyboard(globals_.seat);
        wl_keyboard_add_listener(keyboard_, &kListener, this);
    } else if (!hasKeyboard && keyboard_ != nullptr) {
        wl_keyboard_release(keyboard_);
        keyboard_ = nullptr;
    }
}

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
void HotKeyHold::OnEnter(wl_array* keys) {
    const std::span<const uint32_t> down = KeysOf(keys);
    const auto isDown = [&](uint32_t key) { return std::find(down.begin(), down.end(), key) != down.end(); };
    for (std::size_t i = 0; i < kShiftKeys.size(); ++i)
        if (held_[i] && !isDown(kShiftKeys[i].left) && !isDown(kShiftKeys[i].right)) Release(i);
    GiveBackIfDone();
}

void HotKeyHold::OnKey(uint32_t key, bool down) {
    if (!catcher_) return;
    for (std::size_t i = 0; i < kShiftKeys.size(); ++i) {
        if (key != kShiftKeys[i].left && key != kShiftKeys[i].right) continue;
        if (!down && held_[i]) Release(i);
        GiveBackIfDone();
        return;
    }
    if (key <= 0xFF) Feed(static_cast<UCHAR>(key), key == KEY_ESC ? VK_ESC : 0, !down);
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
