// Presentation spaces of windows: WinGetPS, WinReleasePS, WinBeginPaint, WinEndPaint. A window's space
// draws into the surface of its top-level window (WindowSurfaces), clipped to the window's visible region
// (without the children or siblings it clips); painting clips it further to the window's update rectangle,
// and makes what it covers of the siblings above (when it does not clip them) paint again after it. A
// window's space starts with the font and colours of the window's presentation parameters (inherited ones
// too), else the default font and colours.
#include <cstring>
#include <string_view>

#include "gpi/FontCatalog.h"
#include "gpi/PresentationSpaces.h"
#include "gpi/VisibleRegion.h"
#include "gpi/WindowSurfaces.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_screenwatch.h"

namespace platform::gpi {
namespace {

using Kind = PresentationSpace::Kind;

// The longest font string a window's presentation parameters may name.
constexpr ULONG kMaxFontNameSize = 512;

void SelectPresParamFont(PresentationSpace& ps) {
    char text[kMaxFontNameSize];
    const ULONG cb = WinQueryPresParam(ps.Window(), PP_FONTNAMESIZE, 0, nullptr, sizeof text, text, 0);
    if (cb == 0) return;
    if (auto font = FontCatalog::Instance().Resolve(std::string_view(text, strnlen(text, cb))))
        ps.SelectFont(std::move(font));
}

// CLR_DEFAULT of the space becomes the window's colour, given as RGB or as an index.
void DefaultPresParamColor(PresentationSpace& ps, ColorTable::Role role, ULONG rgbId, ULONG indexId) {
    LONG rgb = 0;
    if (WinQueryPresParam(ps.Window(), rgbId, indexId, nullptr, sizeof rgb, &rgb, QPF_ID2COLORINDEX) ==
        sizeof rgb)
        ps.Colors().SetDefault(role, rgb & 0xFFFFFF);
}

constexpr RECTL kEverything{-0x40000000, -0x40000000, 0x40000000, 0x40000000};

// Clips `ps` to what its window may draw on within `area`; an empty list is given as one empty rectangle,
// which clips everything away.
void ClipToVisible(PresentationSpace& ps, const RECTL& area) {
    std::vector<RECTL> rects = VisibleRects(ps.Window(), area);
    if (rects.empty()) rects.push_back(RECTL{0, 0, 0, 0});
    ps.ClipTo(rects);
}

// A window's space starts with the font and colours of the window's presentation parameters.
std::shared_ptr<PresentationSpace> CreateWindowSpace(HWND hwnd, Kind kind) {
    WindowTarget target;
    if (!WindowSurfaces::Instance().QueryTarget(hwnd, target)) {
        ReportError(WinIsWindow(NULLHANDLE, hwnd) ? PMERR_INSUFFICIENT_MEMORY : PMERR_INVALID_HWND);
        return nullptr;
    }
    auto ps =
        std::make_shared<PresentationSpace>(target.surface.get(), target.origin, target.size, kind, hwnd);
    SelectPresParamFont(*ps);
    DefaultPresParamColor(*ps, ColorTable::Role::Foreground, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX);
    DefaultPresParamColor(*ps, ColorTable::Role::Background, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX);
    ClipToVisible(*ps, kEverything);
    return ps;
}

// A window that does not show drew nothing anyone sees (a hidden flyover measuring its text): the screen's
// watchers hear of it when it shows.
void NoteDrawn(HWND hwnd) {
    if (WinIsWindowVisible(hwnd)) platform::win::NoteScreenChange(hwnd, platform::win::ScreenChange::Drawn);
}

// Clips `ps` to the update region of its window, which becomes valid.
void StartPainting(PresentationSpace& ps, PRECTL prclPaint) {
    RECTL update{0, 0, 0, 0};
    WinQueryUpdateRect(ps.Window(), &update);
    WinValidateRect(ps.Window(), nullptr, FALSE);
    if (prclPaint) *prclPaint = update;
    ClipToVisible(ps, update);
    InvalidateSiblingsDrawnOver(ps.Window(), update);
}

}  // namespace
}  // namespace platform::gpi

using namespace platform::gpi;

HPS WinGetPS(HWND hwnd) {
    auto ps = CreateWindowSpace(hwnd, Kind::Window);
    return ps ? AddPresentationSpace(std::move(ps)) : NULLHANDLE;
}

// What a window's space drew shows once it is released or its painting ends.
BOOL WinReleasePS(HPS hps) {
    if (auto ps = FindPresentationSpace(hps)) NoteDrawn(ps->Window());
    return RemovePresentationSpace(hps, Kind::Window);
}

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint) {
    if (hps != NULLHANDLE) {
        auto ps = FindPresentationSpace(hps);
        if (!ps) return NULLHANDLE;
        if (ps->GetKind() != Kind::Window || ps->Window() != hwnd) {
            ReportError(PMERR_INV_HPS);
            return NULLHANDLE;
        }
        StartPainting(*ps, prclPaint);
        ps->SetPainting(true);
        return hps;
    }
    auto ps = CreateWindowSpace(hwnd, Kind::Paint);
    if (!ps) {
        // A window whose surface cannot be made is validated all the same: its WM_PAINT would come back at
        // once, for ever.
        if (WinIsWindow(NULLHANDLE, hwnd)) WinValidateRect(hwnd, nullptr, FALSE);
        return NULLHANDLE;
    }
    StartPainting(*ps, prclPaint);
    return AddPresentationSpace(std::move(ps));
}

BOOL WinEndPaint(HPS hps) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    NoteDrawn(ps->Window());
    if (ps->GetKind() == Kind::Paint) return RemovePresentationSpace(hps, Kind::Paint);
    if (ps->GetKind() != Kind::Window || !ps->IsPainting()) {
        ReportError(PMERR_INV_HPS);
        return FALSE;
    }
    ps->SetPainting(false);
    ClipToVisible(*ps, kEverything);
    return TRUE;
}
