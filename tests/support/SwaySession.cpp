#include "SwaySession.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

namespace {

// The user sway runs as: nobody, whose runtime folder this is.
constexpr uid_t kSwayUser = 65534;
constexpr gid_t kSwayGroup = 65534;
constexpr char kSocketName[] = "wayland-1";
constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr auto kPollSlice = std::chrono::milliseconds(20);

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

// The keymap of a US keyboard, as the compositor wants it: text in a file.
int KeymapFile(std::size_t& size) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    int fd = -1;
    if (text != nullptr) {
        size = std::strlen(text) + 1;
        fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, text, size) != static_cast<ssize_t>(size)) {
            close(fd);
            fd = -1;
        }
    }
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return fd;
}

}  // namespace

void SwaySession::OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                           uint32_t) {
    auto& self = *static_cast<SwaySession*>(data);
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        self.pointers_ = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        self.keyboards_ = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && self.seat_ == nullptr)
        self.seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

SwaySession::SwaySession() {
    started_ = Start() && ConnectDevices();
}

SwaySession::~SwaySession() {
    if (keyboard_ != nullptr) zwp_virtual_keyboard_v1_destroy(keyboard_);
    if (keyboards_ != nullptr) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(keyboards_));
    if (seat_ != nullptr) wl_seat_destroy(seat_);
    if (pointer_ != nullptr) zwlr_virtual_pointer_v1_destroy(pointer_);
    if (pointers_ != nullptr) zwlr_virtual_pointer_manager_v1_destroy(pointers_);
    if (registry_ != nullptr) wl_registry_destroy(registry_);
    if (display_ != nullptr) wl_display_disconnect(display_);
    sway_.reset();
    if (!runtimeFolder_.empty()) std::filesystem::remove_all(runtimeFolder_);
}

bool SwaySession::Start() {
    if (access(SWAY_PROGRAM, X_OK) != 0) {
        why_ = "sway is not installed";
        return false;
    }
    char folder[] = "/tmp/dravlen-sway-XXXXXX";
    if (mkdtemp(folder) == nullptr) return why_ = "cannot make a runtime folder", false;
    runtimeFolder_ = folder;
    configFile_ = runtimeFolder_ + "/config";
    // The focus stays where the test puts it: layer surfaces made without an output go to the focused one.
    std::ofstream(configFile_) << "output HEADLESS-1 resolution " << kWidth << "x" << kHeight << "\n"
                               << "focus_follows_mouse no\n";
    chmod(configFile_.c_str(), 0644);
    if (getuid() == 0 && chown(folder, kSwayUser, kSwayGroup) != 0)
        return why_ = "cannot hand over the runtime folder", false;
    std::vector<std::string> arguments{"sway", "-c", configFile_};
    std::string program = SWAY_PROGRAM;
    if (getuid() == 0) {
        arguments = {"--reuid=65534", "--regid=65534", "--clear-groups", SWAY_PROGRAM, "-c", configFile_};
        program = SETPRIV_PROGRAM;
    } else {
        arguments.erase(arguments.begin());
    }
    sway_ = std::make_unique<ChildProcess>(
        program, arguments,
        std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtimeFolder_, "WLR_BACKENDS=headless",
                                 "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
                                 "WAYLAND_DISPLAY=", "DISPLAY="});
    const std::string socket = runtimeFolder_ + "/" + kSocketName;
    for (auto waited = std::chrono::milliseconds(0); waited < kStartTimeout; waited += kPollSlice) {
        if (sway_->WaitFor(0) != ChildProcess::kStillRunning) return why_ = "sway did not start", false;
        if (std::filesystem::exists(socket)) return true;
        std::this_thread::sleep_for(kPollSlice);
    }
    why_ = "sway did not open its socket in time";
    return false;
}

bool SwaySession::ConnectDevices() {
    display_ = wl_display_connect((runtimeFolder_ + "/" + kSocketName).c_str());
    if (display_ == nullptr) return why_ = "cannot connect to sway", false;
    registry_ = wl_display_get_registry(display_);
    static constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    wl_display_roundtrip(display_);
    if (pointers_ == nullptr) return why_ = "sway offers no virtual pointer", false;
    if (keyboards_ == nullptr || seat_ == nullptr) return why_ = "sway offers no virtual keyboard", false;
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers_, nullptr);
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards_, seat_);
    if (!GiveKeymap()) return why_ = "no keymap for the virtual keyboard", false;
    wl_display_roundtrip(display_);
    return true;
}

bool SwaySession::GiveKeymap() {
    std::size_t size = 0;
    const int fd = KeymapFile(size);
    if (fd < 0) return false;
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<uint32_t>(size));
    close(fd);
    return true;
}

void SwaySession::Key(unsigned key, bool down) {
    zwp_virtual_keyboard_v1_key(keyboard_, ++time_, key,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    wl_display_roundtrip(display_);
}

std::vector<std::string> SwaySession::ClientEnvironment() const {
    return {"XDG_RUNTIME_DIR=" + runtimeFolder_, std::string("WAYLAND_DISPLAY=") + kSocketName, "DISPLAY="};
}

void SwaySession::ExportClientEnvironment() const {
    for (const std::string& entry : ClientEnvironment()) {
        const std::size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
}

void SwaySession::MovePointer(int x, int y, int layoutWidth, int layoutHeight) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, ++time_, static_cast<uint32_t>(x),
                                            static_cast<uint32_t>(y), static_cast<uint32_t>(layoutWidth),
                                            static_cast<uint32_t>(layoutHeight));
    zwlr_virtual_pointer_v1_frame(pointer_);
    wl_display_roundtrip(display_);
}

void SwaySession::Button(unsigned button, bool down) {
    zwlr_virtual_pointer_v1_button(pointer_, ++time_, button,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer_);
    wl_display_roundtrip(display_);
}

void SwaySession::Click(unsigned button) {
    Button(button, true);
    Button(button, false);
}

std::string SwaySession::Message(const std::vector<std::string>& arguments) const {
    std::string socket;
    for (const auto& entry : std::filesystem::directory_iterator(runtimeFolder_))
        if (entry.path().filename().string().starts_with("sway-ipc.")) socket = entry.path().string();
    std::vector<std::string> all{"-s", socket};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ChildProcess swaymsg(SWAYMSG_PROGRAM, all);
    return swaymsg.ReadToEnd();
}
