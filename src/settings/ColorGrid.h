// The Indicator page's colour grid: the sixteen colour indices of the logical colour table, row by row in a
// value set of two rows and eight columns (both counted from 1).
#pragma once

#include "platform/gpi_colors.h"
#include "platform/types.h"

inline constexpr USHORT kColorRows = 2;
inline constexpr USHORT kColorColumns = 8;

struct GridItem {
    USHORT row;     // 0: no item
    USHORT column;  // 0: no item
    bool operator==(const GridItem&) const = default;
};

inline constexpr GridItem kNoGridItem = {0, 0};

constexpr bool IsGridItem(GridItem item) {
    return item.row >= 1 && item.row <= kColorRows && item.column >= 1 && item.column <= kColorColumns;
}

// The colour index an item holds.
constexpr LONG ColorOfItem(GridItem item) {
    return LONG(item.row - 1) * kColorColumns + LONG(item.column - 1);
}

// The item holding colour index `clr`; kNoGridItem for an index outside the table.
constexpr GridItem ItemOfColor(LONG clr) {
    if (clr < CLR_BACKGROUND || clr >= LONG(kColorRows) * kColorColumns) return kNoGridItem;
    return {USHORT(clr / kColorColumns + 1), USHORT(clr % kColorColumns + 1)};
}

static_assert(LONG(kColorRows) * kColorColumns == CLR_PALEGRAY + 1);
static_assert(ColorOfItem(ItemOfColor(CLR_RED)) == CLR_RED && ItemOfColor(CLR_PALEGRAY) == GridItem{2, 8});
