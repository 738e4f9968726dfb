#include "WaylandConnection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

WaylandConnection::WaylandConnection(const std::string& socket) {
    display_ = wl_display_connect(socket.empty() ? nullptr : socket.c_str());
    if (display_ == nullptr) return;
    registry_ = wl_display_get_registry(display_);
    static constexpr wl_registry_listener kListener = {OnGlobal, OnGlobalRemove};
    wl_registry_add_listener(registry_, &kListener, this);
    wl_display_roundtrip(display_);
}

WaylandConnection::~WaylandConnection() {
    for (wl_proxy* proxy : bound_) wl_proxy_destroy(proxy);
    if (registry_ != nullptr) wl_registry_destroy(registry_);
    if (display_ != nullptr) wl_display_disconnect(display_);
}

void WaylandConnection::OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                                 std::uint32_t version) {
    static_cast<WaylandConnection*>(data)->globals_.push_back({name, interface, version});
}

void* WaylandConnection::BindGlobal(const wl_interface& interface, std::uint32_t maxVersion) {
    for (const Global& global : globals_)
        if (global.interface == interface.name) {
            void* proxy =
                wl_registry_bind(registry_, global.name, &interface, std::min(global.version, maxVersion));
            bound_.push_back(static_cast<wl_proxy*>(proxy));
            return proxy;
        }
    return nullptr;
}

bool WaylandConnection::DispatchFor(int timeoutMs) {
    if (wl_display_dispatch_pending(display_) > 0) return true;
    while (wl_display_prepare_read(display_) != 0)
        if (wl_display_dispatch_pending(display_) < 0) return false;
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        return false;
    }
    pollfd descriptor{wl_display_get_fd(display_), POLLIN, 0};
    if (poll(&descriptor, 1, timeoutMs) <= 0) {
        wl_display_cancel_read(display_);
        return false;
    }
    if (wl_display_read_events(display_) < 0) return false;
    return wl_display_dispatch_pending(display_) >= 0;
}
