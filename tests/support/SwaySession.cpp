#include "SwaySession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "wlr-virtual-pointer-unstable-v1-client.h"

namespace {

// The user sway runs as: nobody, whose runtime folder this is.
constexpr uid_t kSwayUser = 65534;
constexpr gid_t kSwayGroup = 65534;
constexpr char kSocketName[] = "wayland-1";
constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr auto kPollSlice = std::chrono::milliseconds(20);

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) != 0) return;
    *static_cast<zwlr_virtual_pointer_manager_v1**>(data) = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

}  // namespace

SwaySession::SwaySession() {
    started_ = Start() && ConnectPointer();
}

SwaySession::~SwaySession() {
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
    std::ofstream(configFile_) << "output HEADLESS-1 resolution " << kWidth << "x" << kHeight << "\n";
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

bool SwaySession::ConnectPointer() {
    display_ = wl_display_connect((runtimeFolder_ + "/" + kSocketName).c_str());
    if (display_ == nullptr) return why_ = "cannot connect to sway", false;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, &pointers_);
    wl_display_roundtrip(display_);
    if (pointers_ == nullptr) return why_ = "sway offers no virtual pointer", false;
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers_, nullptr);
    wl_display_roundtrip(display_);
    return true;
}

std::vector<std::string> SwaySession::ClientEnvironment() const {
    return {"XDG_RUNTIME_DIR=" + runtimeFolder_, std::string("WAYLAND_DISPLAY=") + kSocketName, "DISPLAY="};
}

void SwaySession::MovePointer(int x, int y) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, ++time_, static_cast<uint32_t>(x),
                                            static_cast<uint32_t>(y), kWidth, kHeight);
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
