// How long each way of moving the pointer takes until a client hears of it: the virtual pointer (what the
// benchmark moves the pointer with) and `swaymsg seat seat0 cursor set`, each timed from the move to the
// benchmark's own surface hearing the pointer enter, on a headless sway of its own.
#pragma once

#include <string>
#include <vector>

struct PointerMoveFigures {
    std::vector<double> virtualPointerMs;
    std::vector<double> swaymsgMs;
    // Why the moves could not be timed; empty when they were.
    std::string failure;
};

PointerMoveFigures MeasurePointerMoves(int tries);
