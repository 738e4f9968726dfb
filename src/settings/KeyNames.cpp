/*
 * Holds the key names in virtual-key order, so a name's position is its code.
 */
#include "settings/KeyNames.h"

#include <iterator>

// F1 stands at position 32, code 0x20. A name inserted or removed in the middle would shift all
// names behind it.
const PCSZ KeyNames[] = {
    "",         "BUTTON1",  "BUTTON2", "BUTTON3", "BREAK", "BACKSPACE", "TAB",  "BACKTAB",   "NEWLINE",
    "SHIFT",    "CTRL",     "ALT",     "ALTGRAF", "PAUSE", "CAPSLOCK",  "ESC",  "SPACE",     "PAGEUP",
    "PAGEDOWN", "END",      "HOME",    "LEFT",    "UP",    "RIGHT",     "DOWN", "PRINTSCRN", "INSERT",
    "DELETE",   "SCRLLOCK", "NUMLOCK", "ENTER",   "SYSRQ", "F1",        "F2",   "F3",        "F4",
    "F5",       "F6",       "F7",      "F8",      "F9",    "F10",       "F11",  "F12",       "F13",
    "F14",      "F15",      "F16",     "F17",     "F18",   "F19",       "F20",  "F21",       "F22",
    "F23",      "F24",      "ENDDRAG", "CLEAR",   "EREOF", "PA1",       "ATTN", "CRSEL",     "EXSEL",
    "COPY",     "BLK1",     "BLK2",
};
// Checks the number of names, not their order.
static_assert(std::size(KeyNames) == kKeyNameCount);
