// The hot keys on Wayland, where no client may grab keys: the compositor binds them to
// `dravlen --cycle-forward` or `--cycle-backward`, which reach the bar as Press. Press feeds the input
// stream the configured shift keys and the hot key, as if typed, and takes the keyboard with a surface of
// exclusive keyboard interactivity, so that the shift keys' release (which ends the cycle) reaches the
// input stream too; the keyboard is given back once none of them is held.
#pragma once

#include <wayland-client.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "platform/types.h"
#include "wayland/Globals.h"
#include "wayland/LayerSurface.h"

namespace platform::wayland {

class HotKeyHold {
  public:
    explicit HotKeyHold(Globals& globals);
    ~HotKeyHold();
    HotKeyHold(const HotKeyHold&) = delete;
    HotKeyHold& operator=(const HotKeyHold&) = delete;

    // The keys the bar uses (KC_* shift flags, the two scan codes); any thread.
    void Configure(ULONG shiftFlags, UCHAR forwardScan, UCHAR reverseScan);
    // Types the forward or backward hot key; the Wayland thread.
    void Press(bool forward);
    // Sends what the held keyboard needs once per pass.
    void Flush();
    // The keyboard came to one of our surfaces with `keys` down (evdev codes).
    void OnEnter(std::span<const uint32_t> keys);
    // A key on one of our surfaces, already fed to the input stream.
    void OnKey(uint32_t key, bool down);

  private:
    void Release(std::size_t shift);
    void GiveBackIfDone();

    Globals& globals_;
    std::unique_ptr<LayerSurface> catcher_;  // holds the keyboard while shift keys are held
    std::mutex mutex_;                       // guards the configuration
    ULONG shiftFlags_ = 0;
    std::array<UCHAR, 2> scans_{};
    std::array<bool, 3> held_{};  // the shift keys typed and not yet released
};

}  // namespace platform::wayland
