#include "controls/MenuModel.h"

#include <algorithm>
#include <cctype>

#include "controls/ControlPainting.h"
#include "controls/TextMeasure.h"
#include "platform/win.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

constexpr LONG kSeparatorHeight = 6;
constexpr LONG kTextMargin = 8;

bool Horizontal(HWND menu) {
    return WinQueryWindowULong(menu, QWL_STYLE) & (MS_ACTIONBAR | MS_TITLEBUTTON);
}

LONG ItemHeight(const MenuItem& item) {
    if (item.style & MIS_SEPARATOR) return kSeparatorHeight;
    return MeasureText("X").cy + 4;
}

LONG ItemWidth(const MenuItem& item) {
    return MeasureText(item.text).cx + 2 * kTextMargin;
}

}  // namespace

ItemRef FindItem(HWND menu, USHORT id, bool searchSubmenus) {
    MenuState* state = FindMenu(menu);
    if (state == nullptr) return {};
    for (MenuItem& item : state->items) {
        if (item.id == id) return ItemRef{menu, &item};
    }
    if (!searchSubmenus) return {};
    for (MenuItem& item : state->items) {
        if (!item.submenu) continue;
        ItemRef found = FindItem(item.submenu, id, true);
        if (found.item) return found;
    }
    return {};
}

SIZEL MenuSize(HWND menu, const MenuState& state) {
    SIZEL size{0, 0};
    for (const MenuItem& item : state.items) {
        if (Horizontal(menu)) {
            size.cx += ItemWidth(item);
            size.cy = std::max(size.cy, ItemHeight(item));
        } else {
            size.cx = std::max(size.cx, ItemWidth(item));
            size.cy += ItemHeight(item);
        }
    }
    return SIZEL{size.cx + 2, size.cy + 2};
}

RECTL ItemRect(HWND menu, const MenuState& state, size_t index) {
    const RECTL all = Inset(WindowRect(menu), 1);
    if (WinQueryWindowULong(menu, QWL_STYLE) & MS_TITLEBUTTON) return WindowRect(menu);
    if (Horizontal(menu)) {
        LONG x = all.xLeft;
        for (size_t i = 0; i < index; ++i) x += ItemWidth(state.items[i]);
        return RECTL{x, all.yBottom, x + ItemWidth(state.items[index]), all.yTop};
    }
    LONG top = all.yTop;
    for (size_t i = 0; i < index; ++i) top -= ItemHeight(state.items[i]);
    return RECTL{all.xLeft, top - ItemHeight(state.items[index]), all.xRight, top};
}

LONG ItemAt(HWND menu, const MenuState& state, POINTL pt) {
    for (size_t i = 0; i < state.items.size(); ++i) {
        if (Contains(ItemRect(menu, state, i), pt.x, pt.y)) return LONG(i);
    }
    return -1;
}

bool Choosable(const MenuItem& item) {
    return !(item.style & MIS_SEPARATOR) && !(item.attributes & MIA_DISABLED);
}

char Mnemonic(const std::string& text) {
    const size_t tilde = text.find('~');
    if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

}  // namespace platform::controls
