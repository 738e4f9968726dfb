/*
 * Keeps one window object per palette kind and lets callers work with frame handles alone. A
 * request to open goes by message to the object desktop's thread when that desktop has a window,
 * and is otherwise carried out on the calling thread. Queries compare the given handle with the
 * two current frames to find the object behind it.
 */
#include "wps/palettes/Palettes.h"

#include <memory>

#include "platform/win.h"
#include "platform/win_system.h"
#include "platform/wps_desktop.h"
#include "wps/palettes/ColorPalette.h"
#include "wps/palettes/FontPalette.h"
#include "wps/palettes/PaletteWindow.h"

namespace platform::wps {
namespace {

constexpr LONG kScreenMargin = 8;
// The font palette opens below the colour palette, both at the right edge of the screen.
constexpr LONG kFontPaletteTopOffset = 160;

// Both objects are constructed on the first call, whichever kind is asked for; no window exists
// until Open.
PaletteWindow& Window(PaletteKind kind) {
    static PaletteWindow color(std::make_unique<ColorPalette>());
    static PaletteWindow font(std::make_unique<FontPalette>());
    return kind == PaletteKind::Color ? color : font;
}

// The y axis points up, so subtracting the offset moves the font palette down. On a 1024 by 768
// screen the corners are (1016, 760) and (1016, 600).
POINTL TopRight(PaletteKind kind) {
    const LONG right = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - kScreenMargin;
    const LONG top = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - kScreenMargin;
    return POINTL{right, kind == PaletteKind::Color ? top : top - kFontPaletteTopOffset};
}

HWND OpenPalette(PaletteKind kind) {
    // The send waits for the reply, so the frame made on the other thread can be returned
    // directly.
    if (const HWND desktop = ObjectDesktopWindow())
        return HWND(LONGFROMMR(WinSendMsg(desktop, WM_OPENPALETTE, MPFROMLONG(ULONG(kind)), MPVOID)));
    return OpenPaletteHere(kind);
}

PaletteWindow* WindowOf(HWND paletteFrame) {
    for (PaletteKind kind : {PaletteKind::Color, PaletteKind::Font}) {
        // A closed palette's frame is null too, so without the first test a null handle would
        // match it.
        if (paletteFrame && Window(kind).Frame() == paletteFrame) return &Window(kind);
    }
    return nullptr;
}

}  // namespace

HWND OpenPaletteHere(PaletteKind kind) {
    return Window(kind).Open(TopRight(kind));
}

HWND OpenColorPalette() {
    return OpenPalette(PaletteKind::Color);
}

HWND OpenFontPalette() {
    return OpenPalette(PaletteKind::Font);
}

HWND ColorPaletteWindow() {
    return Window(PaletteKind::Color).Frame();
}

HWND FontPaletteWindow() {
    return Window(PaletteKind::Font).Frame();
}

void ClosePalettes() {
    Window(PaletteKind::Color).Close();
    Window(PaletteKind::Font).Close();
}

// The result is -1 both for a handle that is no open palette and for a palette with nothing
// selected.
LONG PaletteSelection(HWND paletteFrame) {
    const PaletteWindow* window = WindowOf(paletteFrame);
    const auto selection = window ? window->Selection() : std::nullopt;
    return selection ? LONG(*selection) : -1;
}

bool PaletteItemCenter(HWND paletteFrame, ULONG index, POINTL* center) {
    const PaletteWindow* window = WindowOf(paletteFrame);
    return window && window->ItemCenter(index, center);
}

}  // namespace platform::wps
