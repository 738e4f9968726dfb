// A connection to the compositor with its globals listed in one roundtrip: each of the benchmark's programs
// binds the few it needs by interface, and waits for events with a deadline.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <string>
#include <vector>

class WaylandConnection {
  public:
    // Connects to `socket` (a path, or a name in XDG_RUNTIME_DIR; empty: WAYLAND_DISPLAY).
    explicit WaylandConnection(const std::string& socket = {});
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    bool Connected() const { return display_ != nullptr; }
    wl_display* Display() const { return display_; }
    // The first global of `interface`, bound at its version or `maxVersion` if lower; nullptr when the
    // compositor offers none. The connection keeps it and destroys it when it ends.
    template <typename T>
    T* Bind(const wl_interface& interface, std::uint32_t maxVersion) {
        return static_cast<T*>(BindGlobal(interface, maxVersion));
    }
    // Sends what is queued and dispatches what arrives for at most `timeoutMs` (-1: until something
    // does); false when nothing arrived or the connection failed.
    bool DispatchFor(int timeoutMs);

  private:
    struct Global {
        std::uint32_t name;
        std::string interface;
        std::uint32_t version;
    };
    static void OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                         std::uint32_t version);
    static void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
    void* BindGlobal(const wl_interface& interface, std::uint32_t maxVersion);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    std::vector<Global> globals_;
    std::vector<wl_proxy*> bound_;
};
