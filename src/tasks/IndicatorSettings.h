// The indicator's three settings under "Dravlen_KVW": their keys, their defaults, and the ranges a value
// read from the profile or handed to Apply is brought into.
#pragma once

#include "platform/gpi_colors.h"
#include "platform/types.h"

inline constexpr char kKeyIndicator[] = "fIndicator";
inline constexpr char kKeyIndicatorColor[] = "clrIndicator";
inline constexpr char kKeyIndicatorWidth[] = "IndicatorWidth";

inline constexpr BOOL kDefaultIndicator = TRUE;
inline constexpr LONG kDefaultIndicatorColor = CLR_RED;
inline constexpr LONG kDefaultIndicatorWidth = 1;

// The logical colour table's sixteen indices; a colour outside them falls back to the default.
inline constexpr LONG kFirstIndicatorColor = CLR_BACKGROUND;
inline constexpr LONG kLastIndicatorColor = CLR_PALEGRAY;
// The widths the Indicator page offers; a width outside them is brought to the nearer end.
inline constexpr LONG kMinIndicatorWidth = 1;
inline constexpr LONG kMaxIndicatorWidth = 9;

inline LONG SaneIndicatorColor(LONG clr) {
    return clr >= kFirstIndicatorColor && clr <= kLastIndicatorColor ? clr : kDefaultIndicatorColor;
}

inline LONG SaneIndicatorWidth(LONG width) {
    if (width < kMinIndicatorWidth) return kMinIndicatorWidth;
    if (width > kMaxIndicatorWidth) return kMaxIndicatorWidth;
    return width;
}
