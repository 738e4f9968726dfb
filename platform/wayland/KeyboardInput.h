// The seat's keyboard while one of our surfaces has it, fed to the input stream: the scan code is the
// evdev key code, the virtual key comes from the keysym, the character from the keymap (xkbcommon). The
// hot keys' hold hears of it too.
#pragma once

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "wayland/Globals.h"
#include "wayland/HotKeyHold.h"

namespace platform::wayland {

class KeyboardInput {
  public:
    KeyboardInput(Globals& globals, HotKeyHold& hold);
    ~KeyboardInput();
    KeyboardInput(const KeyboardInput&) = delete;
    KeyboardInput& operator=(const KeyboardInput&) = delete;

  private:
    static const wl_keyboard_listener kListener;
    void OnCapabilities(uint32_t capabilities);
    void OnKeymap(uint32_t format, int fd, uint32_t size);
    void OnKey(uint32_t key, bool down);
    void ForgetKeymap();

    Globals& globals_;
    HotKeyHold& hold_;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    bool focused_ = false;
};

}  // namespace platform::wayland
