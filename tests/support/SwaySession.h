// A headless sway of the test's own: started as an unprivileged user (sway refuses to run as root) with
// a runtime folder of its own, one 1024 x 768 output, the focus not following the pointer, and a virtual
// pointer of the test's through which it moves the pointer and presses buttons, and a virtual keyboard (a US
// layout) that presses keys. Started() is false (and Why() says why) when sway cannot start; tests then skip.
#pragma once

#include <wayland-client.h>

#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

class SwaySession {
  public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    SwaySession();
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    bool Started() const { return started_; }
    const std::string& Why() const { return why_; }
    // What a client of this compositor needs in its environment ("NAME=value").
    std::vector<std::string> ClientEnvironment() const;
    // Puts ClientEnvironment into this process's environment, for a desktop opened in the test process.
    void ExportClientEnvironment() const;

    // Moves the pointer to (x, y) of the layout (y downwards; the layout's size as given) and presses or
    // releases a button (a Linux button code such as BTN_LEFT).
    void MovePointer(int x, int y, int layoutWidth = kWidth, int layoutHeight = kHeight);
    void Button(unsigned button, bool down);
    void Click(unsigned button);
    // Presses or releases a key (a Linux key code such as KEY_LEFTCTRL).
    void Key(unsigned key, bool down);
    // What `swaymsg` answers to `arguments`.
    std::string Message(const std::vector<std::string>& arguments) const;

  private:
    bool Start();
    bool ConnectDevices();
    bool GiveKeymap();
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t);

    std::string runtimeFolder_;
    std::string configFile_;
    std::unique_ptr<ChildProcess> sway_;
    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers_ = nullptr;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
    wl_seat* seat_ = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    unsigned time_ = 0;
    bool started_ = false;
    std::string why_;
};
