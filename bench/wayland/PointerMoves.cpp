#include "PointerMoves.h"

#include <functional>

#include "Compositor.h"
#include "PointerTarget.h"

namespace {

constexpr int kEnterTimeoutMs = 3000;
// Where the pointer waits between moves: off the target, over no surface.
constexpr int kAwayX = kOutputWidth / 2;
constexpr int kAwayY = kOutputHeight / 4;
constexpr int kOnTarget = PointerTarget::kSide / 2;

double MillisecondsBetween(PointerTarget::Clock::time_point from, PointerTarget::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Times `tries` moves onto the target made by `move`, each from off it; false when one was not heard.
bool TimeMoves(PointerTarget& target, int tries, const std::function<void(int, int)>& move,
               std::vector<double>& ms) {
    for (int i = 0; i < tries; ++i) {
        move(kAwayX, kAwayY);
        if (!target.WaitForLeave(kEnterTimeoutMs)) return false;
        const auto start = PointerTarget::Clock::now();
        move(kOnTarget, kOnTarget);
        const auto entered = target.WaitForEnter(kEnterTimeoutMs);
        if (!entered) return false;
        ms.push_back(MillisecondsBetween(start, *entered));
    }
    return true;
}

}  // namespace

PointerMoveFigures MeasurePointerMoves(int tries) {
    PointerMoveFigures figures;
    SwaySession sway;
    if (!sway.Started()) {
        figures.failure = sway.Why();
        return figures;
    }
    if (!PrepareCompositor(sway, figures.failure)) return figures;
    PointerTarget target(SocketPath(sway));
    if (!target.Why().empty()) {
        figures.failure = target.Why();
        return figures;
    }
    const auto virtualPointer = [&](int x, int y) { sway.MovePointer(x, y, kOutputWidth, kOutputHeight); };
    const auto swaymsg = [&](int x, int y) {
        sway.Message({"seat", "seat0", "cursor", "set", std::to_string(x), std::to_string(y)});
    };
    // Each try starts with the pointer on the target, so that its move away is heard as a leave.
    virtualPointer(kOnTarget, kOnTarget);
    target.WaitForEnter(kEnterTimeoutMs);
    if (!TimeMoves(target, tries, virtualPointer, figures.virtualPointerMs) ||
        !TimeMoves(target, tries, swaymsg, figures.swaymsgMs))
        figures.failure = "a move onto the benchmark's surface was not heard";
    return figures;
}
