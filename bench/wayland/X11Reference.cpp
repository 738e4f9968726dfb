#include "X11Reference.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr double kKiBPerMiB = 1024.0;
// The figures table's columns: bar, clients, memory ("RSS / PSS / USS"), idle, CPU per cycle
// ("ms (T ticks / C)").
constexpr std::size_t kClientsColumn = 1;
constexpr std::size_t kMemoryColumn = 2;
constexpr std::size_t kCycleColumn = 4;

std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> columns;
    std::istringstream cells(line.substr(1));
    for (std::string cell; std::getline(cells, cell, '|');) {
        const std::size_t first = cell.find_first_not_of(' ');
        const std::size_t last = cell.find_last_not_of(' ');
        columns.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
    }
    return columns;
}

}  // namespace

std::optional<Tint2Figures> Tint2FiguresFrom(const std::string& path, int clients) {
    std::ifstream page(path);
    for (std::string line; std::getline(page, line);) {
        if (!line.starts_with("| tint2 |")) continue;
        const std::vector<std::string> columns = Columns(line);
        if (columns.size() <= kCycleColumn || columns[kClientsColumn] != std::to_string(clients)) continue;
        double rss = 0, pss = 0, uss = 0, ms = 0;
        Tint2Figures figures;
        if (std::sscanf(columns[kMemoryColumn].c_str(), "%lf / %lf / %lf", &rss, &pss, &uss) != 3 ||
            std::sscanf(columns[kCycleColumn].c_str(), "%lf (%lld ticks / %d)", &ms, &figures.cycleTicks,
                        &figures.cycles) != 3)
            return std::nullopt;
        figures.uniqueKiB = std::lround(uss * kKiBPerMiB);
        return figures;
    }
    return std::nullopt;
}
