// The Wayland benchmark's results: the figures of both bars, Dravlen's over the floor client's, the
// pointer moves' own latency, and the goals (those of the X11 benchmark), printed and written as a
// Markdown page.
#pragma once

#include <string>
#include <vector>

#include "BarFigures.h"
#include "FigureText.h"
#include "PointerMoves.h"
#include "WaylandOptions.h"

std::string FiguresTable(const std::vector<BarFigures>& figures);
std::string RatiosTable(const std::vector<BarFigures>& figures);
std::string PointerMovesText(const PointerMoveFigures& moves);
// The goals for each number of clients; those on CPU and memory need tint2's figures from `x11PagePath`.
std::vector<GoalVerdict> JudgeGoals(const std::vector<BarFigures>& figures, const std::string& x11PagePath);
// The whole page: how it was measured, on what machine, the tables and the goals.
std::string MarkdownPage(const std::vector<BarFigures>& figures, const PointerMoveFigures& moves,
                         const std::vector<std::string>& machine, const WaylandOptions& options);
