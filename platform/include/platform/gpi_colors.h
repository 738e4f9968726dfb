// Colours of presentation spaces: RGB values, the logical colour table and its standard indices.
//
// A presentation space starts in index mode with the default table of indices 0 to 15; after
// GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr) every colour argument is an RGB value
// 0x00RRGGBB. The special negative values below mean the same in both modes. System colours (SYSCLR_*,
// more negative still) belong to the window manager; drawing asks it for their RGB values.
#pragma once

#include "platform/types.h"

inline constexpr LONG CLR_ERROR = -255;
inline constexpr LONG CLR_FALSE = -5;
inline constexpr LONG CLR_TRUE = -4;
inline constexpr LONG CLR_DEFAULT = -3;  // neutral for foregrounds, background for backgrounds
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;

// Indices of the default logical colour table.
inline constexpr LONG CLR_BACKGROUND = 0;
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PINK = 3;
inline constexpr LONG CLR_GREEN = 4;
inline constexpr LONG CLR_CYAN = 5;
inline constexpr LONG CLR_YELLOW = 6;
inline constexpr LONG CLR_NEUTRAL = 7;
inline constexpr LONG CLR_DARKGRAY = 8;
inline constexpr LONG CLR_DARKBLUE = 9;
inline constexpr LONG CLR_DARKRED = 10;
inline constexpr LONG CLR_DARKPINK = 11;
inline constexpr LONG CLR_DARKGREEN = 12;
inline constexpr LONG CLR_DARKCYAN = 13;
inline constexpr LONG CLR_BROWN = 14;
inline constexpr LONG CLR_PALEGRAY = 15;

// RGB values 0x00RRGGBB.
inline constexpr LONG RGB_BLACK = 0x000000;
inline constexpr LONG RGB_BLUE = 0x0000FF;
inline constexpr LONG RGB_GREEN = 0x00FF00;
inline constexpr LONG RGB_CYAN = 0x00FFFF;
inline constexpr LONG RGB_RED = 0xFF0000;
inline constexpr LONG RGB_PINK = 0xFF00FF;
inline constexpr LONG RGB_YELLOW = 0xFFFF00;
inline constexpr LONG RGB_WHITE = 0xFFFFFF;

// The RGB values of the default table, index by index.
inline constexpr LONG kDefaultColorTable[16] = {
    0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
    0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xCCCCCC,
};

// GpiCreateLogColorTable options and formats.
inline constexpr ULONG LCOL_RESET = 0x0001;
inline constexpr LONG LCOLF_DEFAULT = 0;
inline constexpr LONG LCOLF_RGB = 3;

extern "C" {

// Switches the colour mode of `hps`: LCOLF_RGB makes colour arguments RGB values; LCOLF_DEFAULT (with or
// without LCOL_RESET) goes back to the default table. lStart, lCount and alTable serve the formats that
// load table entries, which nothing needs: they must be 0 and null.
BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, PLONG alTable);

}  // extern "C"
