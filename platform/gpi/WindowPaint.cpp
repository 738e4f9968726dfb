// Presentation spaces of windows: WinGetPS, WinReleasePS, WinBeginPaint, WinEndPaint.
#include <algorithm>

#include "gpi/FontCatalog.h"
#include "gpi/PresentationSpaces.h"
#include "gpi/WindowSystemLink.h"
#include "platform/gpi.h"

namespace platform::gpi {
namespace {

using Kind = PresentationSpace::Kind;

std::shared_ptr<PresentationSpace> CreateWindowSpace(HWND hwnd, Kind kind) {
    WindowPaintSource* source = PaintSource();
    WindowDrawingTarget target;
    if (!source || !source->QueryDrawingTarget(hwnd, target) || !target.surface) {
        SetError(PMERR_INVALID_HWND);
        return nullptr;
    }
    POINTL origin{target.rclWindow.xLeft - target.rclSurface.xLeft,
                  target.rclWindow.yBottom - target.rclSurface.yBottom};
    SIZEL size{target.rclWindow.xRight - target.rclWindow.xLeft, target.rclWindow.yTop - target.rclWindow.yBottom};
    auto ps = std::make_shared<PresentationSpace>(target.surface, origin, size, kind, hwnd);
    std::string_view fontNameSize = source->QueryFontNameSize(hwnd);
    if (!fontNameSize.empty()) ps->SelectFont(FontCatalog::Instance().Resolve(fontNameSize));
    return ps;
}

RECTL BoundingRect(const std::vector<RECTL>& rects) {
    if (rects.empty()) return RECTL{0, 0, 0, 0};
    RECTL bound = rects.front();
    for (const RECTL& r : rects) {
        bound.xLeft = std::min(bound.xLeft, r.xLeft);
        bound.yBottom = std::min(bound.yBottom, r.yBottom);
        bound.xRight = std::max(bound.xRight, r.xRight);
        bound.yTop = std::max(bound.yTop, r.yTop);
    }
    return bound;
}

// Clips `ps` to the update region of its window, which becomes valid.
void StartPainting(PresentationSpace& ps, PRECTL prclPaint) {
    std::vector<RECTL> region = PaintSource()->TakeUpdateRegion(ps.Window());
    if (prclPaint) *prclPaint = BoundingRect(region);
    if (region.empty()) region.push_back(RECTL{0, 0, 0, 0});
    ps.ClipTo(region);
}

}  // namespace
}  // namespace platform::gpi

using namespace platform::gpi;

HPS WinGetPS(HWND hwnd) {
    auto ps = CreateWindowSpace(hwnd, Kind::Window);
    return ps ? AddPresentationSpace(std::move(ps)) : NULLHANDLE;
}

BOOL WinReleasePS(HPS hps) { return RemovePresentationSpace(hps, Kind::Window); }

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint) {
    if (hps != NULLHANDLE) {
        auto ps = FindPresentationSpace(hps);
        if (!ps) return NULLHANDLE;
        if (ps->GetKind() != Kind::Window || ps->Window() != hwnd || !PaintSource()) {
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
