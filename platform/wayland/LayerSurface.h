// One surface of ours on the compositor's top layer, at a place of the layout (anchored to the top left
// corner of the output, placed by margins: the platform decides where its windows are), showing the
// pixels it is given, at the device scale (QueryDeviceScale: the output's scale, set as the buffers'
// scale), so the buffers hold scale x the rectangle's pixels each way. A dialog's surface is an xdg toplevel
// instead, of a fixed size, which the compositor places and decorates; a flyover's or a menu's may be a
// popup of another surface of ours (`XdgPopup`). The pixels are kept here and copied into a free buffer
// when the compositor asks for a frame; only the rows that changed are damaged. Hidden, the surface is
// destroyed and its buffers kept; or, parked (a layer surface along a screen edge: the hidden bar), kept
// showing a clear picture that takes the pointer only on a strip, so that showing it again is one commit.
#pragma once

#include <wayland-client.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "wayland/Globals.h"
#include "wayland/LayoutRect.h"
#include "wayland/ShmBuffer.h"
#include "wayland/XdgPopup.h"

namespace platform::wayland {

// The app id of our dialogs' toplevels (and the namespace of our layer surfaces).
inline constexpr char kOwnAppId[] = "dravlen";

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
    // Makes the surface a popup of `parent` (call before it first shows; the parent must be mapped):
    // `onDone` hears the compositor dismiss it.
    void MakePopup(const PopupParent& parent, std::optional<std::uint32_t> grabSerial,
                   std::function<void()> onDone);
    // The pointer passes through the surface to what lies beneath (call before it first shows).
    void PassPointer() { passesPointer_ = true; }
    void SetTitle(const std::string& title);
    void Place(const LayoutRect& rect);
    const LayoutRect& Rect() const { return rect_; }
    void Show(bool shown);
    bool Shown() const { return surface_ != nullptr && !parked_; }
    // Whether Update has given the surface a window's picture since it was sized: it keeps that picture
    // while hidden or parked.
    bool Pictured() const { return pictured_; }
    // Hides the surface at `rect` but keeps it: a clear picture whose input region is `strip` (of the
    // layout; nowhere when none), without the keyboard. Show(true) shows the pixels again.
    void Park(const LayoutRect& rect, std::optional<LayoutRect> strip);
    // Shown, configured and given its first frame: a popup may be made of it.
    bool Mapped() const { return configured_ && framed_; }
    // Where the surface shows: a popup's place is the compositor's.
    LayoutRect Placed() const { return popup_ ? popup_->Placed() : rect_; }
    bool IsPopup() const { return popupParent_.has_value(); }
    // A popup the compositor dismissed; refused when that came before its first configure.
    bool Dismissed() const { return popupDone_; }
    bool Refused() const { return popupDone_ && !everConfigured_; }
    // What a popup of this surface is made on.
    PopupParent AsParent() const;
    // Counts the surfaces made: a later surface has a larger number.
    std::uint64_t Generation() const { return generation_; }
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
    void CreatePopup();
    void Create();
    void Destroy();
    void Arrange();
    bool Resized(const LayoutRect& rect);
    void SetInputRegion(std::optional<LayoutRect> input);
    void Unpark();
    void AttachClear();
    ShmBuffer* FreeBuffer();

    const Globals& globals_;
    int scale_;
    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    zxdg_toplevel_decoration_v1* decoration_ = nullptr;
    std::function<void()> onClose_;           // set for a dialog's surface
    std::optional<PopupParent> popupParent_;  // set for a popup's surface
    std::optional<std::uint32_t> grabSerial_;
    std::function<void()> onPopupDone_;
    std::unique_ptr<XdgPopup> popup_;
    bool popupDone_ = false, everConfigured_ = false;
    bool passesPointer_ = false;
    bool framed_ = false;
    std::uint64_t generation_ = 0;
    std::string title_;
    wl_callback* frame_ = nullptr;
    bool configured_ = false;
    LayoutRect rect_;
    Keyboard keyboard_ = Keyboard::None;
    std::vector<std::uint32_t> pixels_;
    int damageTop_ = 0, damageBottom_ = 0;  // buffer rows [top, bottom) not yet sent
    std::array<ShmBuffer, 2> buffers_;
    bool parked_ = false, clearSent_ = false;
    bool pictured_ = false;
    std::optional<LayoutRect> strip_;  // where the parked surface takes the pointer
    ShmBuffer clear_;                  // never written: the memory's zeros are transparent
};

}  // namespace platform::wayland
