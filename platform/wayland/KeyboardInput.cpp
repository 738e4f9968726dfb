#include "wayland/KeyboardInput.h"

#include <sys/mman.h>
#include <unistd.h>

#include <span>

#include "platform/win_inputstream.h"
#include "present/KeysymKeys.h"

namespace platform::wayland {
namespace {

// xkbcommon numbers keys as X does: the evdev code and 8.
constexpr uint32_t kXkbKeyOffset = 8;
constexpr uint32_t kLastCharacter = 0xFF;

std::span<const uint32_t> KeysOf(wl_array* keys) {
    return {static_cast<const uint32_t*>(keys->data), keys->size / sizeof(uint32_t)};
}

}  // namespace

const wl_keyboard_listener KeyboardInput::kListener = {
    .keymap = [](void* data, wl_keyboard*, uint32_t format, int32_t fd,
                 uint32_t size) { static_cast<KeyboardInput*>(data)->OnKeymap(format, fd, size); },
    .enter =
        [](void* data, wl_keyboard*, uint32_t, wl_surface*, wl_array* keys) {
            auto& self = *static_cast<KeyboardInput*>(data);
            self.focused_ = true;
            self.hold_.OnEnter(KeysOf(keys));
        },
    .leave = [](void* data, wl_keyboard*, uint32_t,
                wl_surface*) { static_cast<KeyboardInput*>(data)->focused_ = false; },
    .key =
        [](void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
            static_cast<KeyboardInput*>(data)->OnKey(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
        },
    .modifiers =
        [](void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
           uint32_t group) {
            auto& self = *static_cast<KeyboardInput*>(data);
            if (self.state_ != nullptr)
                xkb_state_update_mask(self.state_, depressed, latched, locked, 0, 0, group);
        },
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

KeyboardInput::KeyboardInput(Globals& globals, HotKeyHold& hold)
    : globals_(globals), hold_(hold), context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    globals_.onKeyboardCapability = [this](uint32_t capabilities) { OnCapabilities(capabilities); };
    OnCapabilities(globals_.seatCapabilities);
}

KeyboardInput::~KeyboardInput() {
    globals_.onKeyboardCapability = nullptr;
    if (keyboard_ != nullptr) wl_keyboard_release(keyboard_);
    ForgetKeymap();
    xkb_context_unref(context_);
}

void KeyboardInput::OnCapabilities(uint32_t capabilities) {
    const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (hasKeyboard && keyboard_ == nullptr) {
        keyboard_ = wl_seat_get_keyboard(globals_.seat);
        wl_keyboard_add_listener(keyboard_, &kListener, this);
    } else if (!hasKeyboard && keyboard_ != nullptr) {
        wl_keyboard_release(keyboard_);
        keyboard_ = nullptr;
        focused_ = false;
    }
}

void KeyboardInput::OnKeymap(uint32_t format, int fd, uint32_t size) {
    ForgetKeymap();
    void* text = format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1
                     ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
                     : MAP_FAILED;
    close(fd);
    if (text == MAP_FAILED || context_ == nullptr) return;
    keymap_ = xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text), size - 1,
                                         XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (keymap_ != nullptr) state_ = xkb_state_new(keymap_);
}

// The key as the keymap reads it with the modifiers the compositor last reported.
void KeyboardInput::OnKey(uint32_t key, bool down) {
    if (!focused_ || key > kLastCharacter) return;
    KeyEvent event;
    event.scanCode = static_cast<UCHAR>(key);
    event.up = !down;
    if (state_ != nullptr) {
        const xkb_keycode_t code = key + kXkbKeyOffset;
        event.virtualKey =
            static_cast<USHORT>(present::VirtualKeyOfKeysym(xkb_state_key_get_one_sym(state_, code)));
        const uint32_t character = xkb_state_key_get_utf32(state_, code);
        if (character >= ' ' && character <= kLastCharacter) event.character = static_cast<USHORT>(character);
    }
    InputStream::Key(event);
    hold_.OnKey(key, down);
}

void KeyboardInput::ForgetKeymap() {
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    state_ = nullptr, keymap_ = nullptr;
}

}  // namespace platform::wayland
