// The benchmark's results: a table of the figures, Dravlen's ratios, and the goals Dravlen must meet against
// the floor client and tint2, printed
// and written as a Markdown page.
#pragma once

#include <string>
#include <vector>

#include "BarFigures.h"
#include "BenchOptions.h"
#include "FigureText.h"

// The figures as a Markdown table, one row per bar and number of clients.
std::string FiguresTable(const std::vector<BarFigures>& figures);
// Dravlen's figures divided by the floor client's and by tint2's, one row per number of clients and bar.
std::string RatiosTable(const std::vector<BarFigures>& figures);
std::vector<GoalVerdict> JudgeGoals(const std::vector<BarFigures>& figures);
// The whole page: how it was measured, on what machine, the table and the goals.
std::string MarkdownPage(const std::vector<BarFigures>& figures, const std::vector<std::string>& machine,
                         const BenchOptions& options);
