// Our own top-level windows as layer surfaces: each visible top-level window of the platform (the proxies
// aside) shows its cairo surface at its place. A hidden window that lies along an edge of the screen (the
// hidden bar) keeps a one-pixel input strip on that edge: the compositor tells a client of the pointer only
// over its own surfaces, and the pointer reaching the edge is what shows the bar.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win.h"
#include "wayland/Globals.h"
#include "wayland/LayerSurface.h"

namespace platform::wayland {

class LayerWindows {
  public:
    explicit LayerWindows(const Globals& globals);

    // Brings the surfaces up to date with the windows.
    void Compare();
    // Sends the surfaces' changes that the compositor is ready for.
    void Flush();
    void Close();
    // The layout rectangle of our surface `surface`, none when it is not ours.
    std::optional<LayoutRect> RectOf(const wl_surface* surface) const;

  private:
    struct Shown {
        std::unique_ptr<LayerSurface> window;
        std::unique_ptr<LayerSurface> strip;  // while hidden along an edge
    };

    void Show(HWND hwnd, Shown& shown, const LayoutRect& rect);
    static std::optional<LayoutRect> StripOf(const LayoutRect& rect, const std::vector<LayoutRect>& shown);
    void Hide(Shown& shown, std::optional<LayoutRect> strip);
    void Forget(const std::vector<HWND>& live);

    const Globals& globals_;
    std::map<HWND, Shown> shown_;
    std::vector<std::uint32_t> scratch_;
};

// The one-pixel strip along the screen edge that `rect` lies on (its longest side there), none when it
// touches no edge of a `screenWidth` x `screenHeight` layout.
std::optional<LayoutRect> EdgeStripOf(const LayoutRect& rect, int screenWidth, int screenHeight);

}  // namespace platform::wayland
