// The compositor's other toplevels (foreign-toplevel management) as the shell's proxy frames: each handle's
// title, app id and state, reported to ProxyFrames when the compositor says a change is done; the active
// one is the top of the stacking order. The proxies' requests (activate, minimize, maximize, close) come
// here from any thread and are made on the Wayland thread, in Perform. Asked to, it lists only the
// toplevels on the bar's output (and those on none, which a compositor may leave minimized ones on).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "shell/ClientState.h"
#include "shell/ProxyFrames.h"
#include "wayland/Globals.h"

namespace platform::wayland {

class ForeignToplevels final : public shell::ClientRequests {
  public:
    // `wake` makes the Wayland thread call Perform; `onBarOutputOnly` lists only the toplevels on the
    // bar's output.
    ForeignToplevels(Globals& globals, std::function<void()> wake, bool onBarOutputOnly);
    ~ForeignToplevels() override;

    // Starts the proxies' thread and listens for toplevels; false when the proxies could not start.
    bool Start();
    void Stop();
    // Makes the requests that the proxies asked for since the last call.
    void Perform();
    // The bar is now on output `name` (the registry's): the toplevels are listed anew for it.
    void FollowOutput(std::uint32_t name);
    HWND ProxyOf(shell::ClientId id) const { return proxies_.ProxyOf(id); }

    void Activate(shell::ClientId id) override;
    void Iconify(shell::ClientId id) override;
    void Maximize(shell::ClientId id, bool maximized) override;
    void Close(shell::ClientId id) override;
    // Foreign-toplevel management has no hide, only minimize.
    bool CanHide() const override { return false; }

  private:
    struct Toplevel {
        ForeignToplevels* owner = nullptr;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
        shell::ClientState state;
        bool activated = false;
        bool described = false;              // its first done came
        bool reported = false;               // it has a proxy
        bool reportedActivated = false;      // the activation the proxies last heard of
        std::vector<std::uint32_t> outputs;  // the registry's names of the outputs it is on
        std::string iconAppId;               // the app id whose icon the proxy was given
    };
    using Request = std::function<void(zwlr_foreign_toplevel_handle_v1*)>;

    static const zwlr_foreign_toplevel_manager_v1_listener kManagerListener;
    static const zwlr_foreign_toplevel_handle_v1_listener kHandleListener;
    static void OnToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                           zwlr_foreign_toplevel_handle_v1* handle);
    static void OnState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states);
    static void OnDone(void* data, zwlr_foreign_toplevel_handle_v1*);
    static void OnClosed(void* data, zwlr_foreign_toplevel_handle_v1*);
    static void OnOutput(void* data, wl_output* output, bool entered);
    void Ask(shell::ClientId id, Request request);
    bool Listed(const Toplevel& toplevel) const;
    void Follow(Toplevel& toplevel);
    void Report(Toplevel& toplevel);
    void Unlist(Toplevel& toplevel);
    void RaiseToTop(shell::ClientId id);

    Globals& globals_;
    std::function<void()> wake_;
    bool onBarOutputOnly_;
    std::uint32_t barOutput_ = 0;
    shell::ProxyFrames proxies_;
    std::map<shell::ClientId, std::unique_ptr<Toplevel>> toplevels_;
    std::vector<shell::ClientId> stacking_;  // bottom first: the last activated on top
    shell::ClientId nextId_ = 1;
    bool stopped_ = false;  // handles announced after Stop are destroyed as they come
    std::mutex mutex_;      // guards asked_
    std::vector<std::pair<shell::ClientId, Request>> asked_;
};

}  // namespace platform::wayland
