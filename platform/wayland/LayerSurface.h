// One surface of ours on the compositor's top layer, at a place of the layout (anchored to the top left
// corner of the output, placed by margins: the platform decides where its windows are), showing the
// pixels it is given, at the device scale (QueryDeviceScale: the output's scale, set as the buffers'
// scale), so the buffers hold scale x the rectangle's pixels each way. A dialog's surface is an xdg toplevel
// instead, of a fixed size, which the compositor places and decorates. The pixels are kept here and copied
// into a free buffer when the compositor asks for a frame; only the rows that changed are damaged. Hidden,
// the surface is destroyed and its buffers kept.
#pragma once

#include <wayland-client.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "wayland/Globals.h"
#include "wayland/ShmBuffer.h"

namespace platform::wayland {

// The app id of our dialogs' toplevels (and the namespace of our layer surfaces).
inline constexpr char kOwnAppId[] = "dravlen";

struct LayoutRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const LayoutRect&) const = default;
};

class LayerSurface {
  public:
    // None: never the keyboard's; Exclusive: all of it while shown.
    enum class Keyboard { None, Exclusive };

    explicit LayerSurface(const Globals& globals);
    ~LayerSurface();
    LayerSurface(const LayerSurface&) = delete;
    LayerSurface& operator=(const LayerSurface&) = delete;

    // Makes the surface a dialog's (call before it first shows): `onClose` hears the compositor ask to close.
    void MakeDialog(std::function<void()> onClose);
    void SetTitle(const std::string& title);
    void Place(const LayoutRect& rect);
    const LayoutRect& Rect() const { return rect_; }
    void Show(bool shown);
    bool Shown() const { return surface_ != nullptr; }
    void SetKeyboard(Keyboard keyboard);
    // Takes the rows of pixels (BufferWidth() by BufferHeight(), rows from the top) where they differ from
    // those held.
    void Update(std::span<const std::uint32_t> pixels);
    // Sends what changed when the surface is configured and the compositor wants a frame.
    void Flush();
    wl_surface* Surface() const { return surface_; }
    int BufferWidth() const { return rect_.width * scale_; }
    int BufferHeight() const { return rect_.height * scale_; }

  private:
    static void OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t, uint32_t);
    static void OnClosed(void* data, zwlr_layer_surface_v1* layer);
    static void OnFrameDone(void* data, wl_callback* callback, uint32_t);
    static const xdg_surface_listener kXdgSurfaceListener;
    static const xdg_toplevel_listener kToplevelListener;
    void CreateDialog();
    void Create();
    void Destroy();
    void Arrange();
    ShmBuffer* FreeBuffer();

    const Globals& globals_;
    int scale_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    std::function<void()> onClose_;  // set for a dialog's surface
    std::string title_;
    wl_callback* frame_ = nullptr;
    bool configured_ = false;
    LayoutRect rect_;
    Keyboard keyboard_ = Keyboard::None;
    std::vector<std::uint32_t> pixels_;
    int damageTop_ = 0, damageBottom_ = 0;  // buffer rows [top, bottom) not yet sent
    std::array<ShmBuffer, 2> buffers_;
};

}  // namespace platform::wayland
