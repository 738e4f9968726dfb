// The palettes as objects of the desktop: "Color Palette" (class "WPColorPalette") and "Font Palette"
// (class "WPFontPalette"); opening one, as a double click on its icon does, opens its palette window.
#include <array>

#include "platform/wps.h"
#include "platform/wps_desktop.h"
#include "wps/palettes/Palettes.h"

namespace platform::wps {
namespace {

HWND ColorPalette_wpOpen(WPObject*, HWND, ULONG, ULONG) {
    return OpenPaletteHere(PaletteKind::Color);
}

HWND FontPalette_wpOpen(WPObject*, HWND, ULONG, ULONG) {
    return OpenPaletteHere(PaletteKind::Font);
}

struct PaletteObjectClass {
    const char* className;
    const char* title;
    somMethodPtr open;
};

const std::array<PaletteObjectClass, 2> kPaletteObjects{{
    {"WPColorPalette", "Color Palette", PFN(&ColorPalette_wpOpen)},
    {"WPFontPalette", "Font Palette", PFN(&FontPalette_wpOpen)},
}};

SOMClass* BuildClass(const PaletteObjectClass& object) {
    if (SOMClass* cls = somFindClass(somIdFromString(object.className))) return cls;
    const SOMOVERRIDE overrides[] = {{"wpOpen", object.open}};
    const SOMCLASSINFO info{
        object.className, somFindClass(somIdFromString("WPAbstract")), nullptr, 1, 0, 0, overrides, 1};
    return somBuildClass(&info);
}

}  // namespace

PaletteObjects CreatePaletteObjects() {
    return PaletteObjects{wpclsNew(BuildClass(kPaletteObjects[0]), kPaletteObjects[0].title),
                          wpclsNew(BuildClass(kPaletteObjects[1]), kPaletteObjects[1].title)};
}

}  // namespace platform::wps
