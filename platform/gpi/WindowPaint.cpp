// Presentation spaces of windows: WinGetPS, WinReleasePS, WinBeginPaint, WinEndPaint. A window's space
// draws into the surface of its top-level window (WindowSurfaces), clipped to the window; painting clips it
// further to the window's update rectangle. A window's space starts with the default font.
#include "gpi/PresentationSpaces.h"
#include "gpi/WindowSurfaces.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"
#include "platform/win.h"

namespace platform::gpi {
namespace {

using Kind = PresentationSpace::Kind;

std::shared_ptr<PresentationSpace> CreateWindowSpace(HWND hwnd, Kind kind) {
    WindowTarget target;
    if (!WindowSurfaces::Instance().QueryTarget(hwnd, target)) {
        SetError(PMERR_INVALID_HWND);
        return nullptr;
    }
    return std::make_shared<PresentationSpace>(target.surface.get(), target.origin, target.size, kind, hwnd);
}

// Clips `ps` to the update region of its window, which becomes valid.
void StartPainting(PresentationSpace& ps, PRECTL prclPaint) {
    RECTL update{0, 0, 0, 0};
    WinQueryUpdateRect(ps.Window(), &update);
    WinValidateRect(ps.Window(), nullptr, FALSE);
    if (prclPaint) *prclPaint = update;
    ps.ClipTo(std::span<const RECTL>(&update, 1));
}

}  // namespace
}  // namespace platform::gpi

using namespace platform::gpi;

HPS WinGetPS(HWND hwnd) {
    auto ps = CreateWindowSpace(hwnd, Kind::Window);
    return ps ? AddPresentationSpace(std::move(ps)) : NULLHANDLE;
}

BOOL WinReleasePS(HPS hps) {
    return RemovePresentationSpace(hps, Kind::Window);
}

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint) {
    if (hps != NULLHANDLE) {
        auto ps = FindPresentationSpace(hps);
        if (!ps) return NULLHANDLE;
        if (ps->GetKind() != Kind::Window || ps->Window() != hwnd) {
            SetError(PMERR_INV_HPS);
            return NULLHANDLE;
        }
        StartPainting(*ps, prclPaint);
        ps->SetPainting(true);
        return hps;
    }
    auto ps = CreateWindowSpace(hwnd, Kind::Paint);
    if (!ps) return NULLHANDLE;
    StartPainting(*ps, prclPaint);
    return AddPresentationSpace(std::move(ps));
}

BOOL WinEndPaint(HPS hps) {
    auto ps = FindPresentationSpace(hps);
    if (!ps) return FALSE;
    if (ps->GetKind() == Kind::Paint) return RemovePresentationSpace(hps, Kind::Paint);
    if (ps->GetKind() != Kind::Window || !ps->IsPainting()) {
        SetError(PMERR_INV_HPS);
        return FALSE;
    }
    ps->SetPainting(false);
    ps->ClipTo({});
    return TRUE;
}
