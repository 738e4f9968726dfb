// tint2's figures read back from the X11 benchmark's page (`docs/native-benchmark.md`, written just
// before by `make bench`): what the goals on CPU per cycle and private memory are judged against, as tint2
// has no Wayland counterpart here.
#pragma once

#include <optional>
#include <string>

struct Tint2Figures {
    long uniqueKiB = 0;  // from MiB with two decimals: to within 6 KiB
    long long cycleTicks = 0;
    int cycles = 0;
};

// tint2's row for `clients` clients in the page at `path`; nothing when the page or the row is missing.
std::optional<Tint2Figures> Tint2FiguresFrom(const std::string& path, int clients);
