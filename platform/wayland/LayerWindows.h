// Our own top-level windows as surfaces: each visible top-level window of the platform (the proxies
// aside) shows its cairo surface at its place: a dialog as a toplevel, a flyover or a menu as a popup of
// the surface its owner shows in (`WindowKinds`), the rest as layer surfaces. A hidden window that the
// pointer on a screen edge shows (the hidden bar) keeps its layer surface, clear, with a one-pixel input
// strip on that edge (`EdgeStrip`): shown again, its picture is one commit.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "platform/win.h"
#include "wayland/Globals.h"
#include "wayland/LayerSurface.h"
#include "wayland/WindowKinds.h"

namespace platform::wayland {

class LayerWindows {
  public:
    // The serial of the button press a menu's grab names, none when there was none.
    using PressSerial = std::function<std::optional<std::uint32_t>()>;

    LayerWindows(const Globals& globals, PressSerial pressSerial);

    // Brings the surfaces up to date with the windows; the pictures of the windows `noted` as changed (those
    // of the window system's screen watch) are copied again, with those of surfaces never given one.
    void Compare(std::span<const HWND> noted = {});
    // Sends the surfaces' changes that the compositor is ready for; compares again first when the
    // compositor dismissed a popup, and after when a popup waits for its parent's first frame.
    void Flush();
    void Close();
    // Some windows' surfaces were left to make or take down: compare again once the compositor's answers
    // are read.
    bool Unfinished() const { return unfinished_; }
    // Where our surface `surface` shows in the layout, none when it is not ours.
    std::optional<LayoutRect> RectOf(const wl_surface* surface) const;
    // Where our shown surfaces that take the pointer (all but the flyovers) show in the layout.
    std::vector<LayoutRect> PointerTakingRects() const;

  private:
    struct Window {
        HWND hwnd;
        LayoutRect rect;
        bool shows;
        WindowKind kind;
        bool showsAtAnEdge;
    };
    struct Shown {
        std::unique_ptr<LayerSurface> window;
        WindowKind kind = WindowKind::Plain;
        HWND parent = NULLHANDLE;  // a popup's, with the surface it was made on
        std::uint64_t parentGeneration = 0;
        bool refused = false;  // the compositor refused its popup while it shows
    };
    // Where a flyover or a menu is to show.
    enum class Place { Layer, Popup, Later };

    std::vector<Window> Windows() const;
    void HideStale(const std::vector<Window>& windows);
    bool Stale(const Window& window, const Shown& shown) const;
    void Show(const Window& window, Shown& shown);
    Place PlaceOf(const Window& window, const Shown& shown, HWND& parent) const;
    HWND TopmostMenu(HWND except) const;
    bool MayChangeSurfaces();
    void MakeSurface(const Window& window, Shown& shown);
    void Draw(HWND hwnd, Shown& shown, const LayoutRect& rect);
    void Hide(Shown& shown);
    void Park(const Window& window, Shown& shown, std::optional<LayoutRect> strip);
    void Forget(const std::vector<HWND>& live);
    LayerSurface* KeyboardHolderOf(HWND menu);
    void HoldKeyboardForMenus();
    void OnPopupDone(bool menuDismissed);
    std::vector<LayoutRect> OpenMenus() const;
    void FlushSurfaces();

    const Globals& globals_;
    PressSerial pressSerial_;
    std::map<HWND, Shown> shown_;
    std::set<HWND> drawDue_;  // noted as changed and not drawn since
    std::vector<std::uint32_t> scratch_;
    bool compareAgain_ = false;  // a popup was dismissed
    bool waiting_ = false;       // a popup waits for its parent's first frame
    bool menuDismissed_ = false;
    int madeThisPass_ = 0;
    bool unfinished_ = false;  // surfaces were left for the next pass
};

}  // namespace platform::wayland
