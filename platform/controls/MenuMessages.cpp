#include "controls/MenuMessages.h"

#include <algorithm>
#include <cstring>

#include "platform/win.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

MRESULT InsertItem(HWND hwnd, MenuState& state, const MENUITEM* record, PCSZ text) {
    if (record == nullptr) return MRFROMLONG(ULONG(MIT_ERROR));
    MenuItem item{text ? text : "", record->id, record->afStyle, record->afAttribute, record->hwndSubMenu};
    if (item.submenu) WinSetOwner(item.submenu, hwnd);
    size_t position = state.items.size();
    if (record->iPosition >= 0 && size_t(record->iPosition) < position) position = size_t(record->iPosition);
    state.items.insert(state.items.begin() + LONG(position), std::move(item));
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return MRFROMLONG(ULONG(position));
}

MRESULT DeleteItem(HWND hwnd, MenuState& state, USHORT id) {
    auto it =
        std::find_if(state.items.begin(), state.items.end(), [id](const MenuItem& i) { return i.id == id; });
    if (it == state.items.end()) return MRFROMLONG(ULONG(state.items.size()));
    if (it->submenu) WinDestroyWindow(it->submenu);
    state.items.erase(it);
    state.selected = -1;
    WinInvalidateRect(hwnd, nullptr, FALSE);
    return MRFROMLONG(ULONG(state.items.size()));
}

MRESULT QueryItem(HWND hwnd, MPARAM mp1, MENUITEM* out) {
    ItemRef ref = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    if (!ref.item || out == nullptr) return MRFROMLONG(FALSE);
    MenuState* owner = FindMenu(ref.menu);
    *out = MENUITEM{SHORT(ref.item - owner->items.data()),
                    ref.item->style,
                    ref.item->attributes,
                    ref.item->id,
                    ref.item->submenu,
                    0};
    return MRFROMLONG(TRUE);
}

MRESULT SetItemAttr(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    ItemRef ref = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    if (!ref.item) return MRFROMLONG(FALSE);
    const USHORT mask = SHORT1FROMMP(mp2);
    ref.item->attributes = USHORT((ref.item->attributes & ~mask) | (SHORT2FROMMP(mp2) & mask));
    WinInvalidateRect(ref.menu, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT QueryItemAttr(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    ItemRef ref = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    return MRFROMSHORT(ref.item ? USHORT(ref.item->attributes & SHORT1FROMMP(mp2)) : 0);
}

// Valid: the item exists, is not disabled, and no menu on the way to it is a disabled item's submenu.
bool ItemValid(HWND hwnd, USHORT id, bool searchSubmenus) {
    MenuState* state = FindMenu(hwnd);
    if (state == nullptr) return false;
    for (const MenuItem& item : state->items) {
        if (item.id == id) return !(item.attributes & MIA_DISABLED);
    }
    if (!searchSubmenus) return false;
    for (const MenuItem& item : state->items) {
        if (item.submenu && !(item.attributes & MIA_DISABLED) && ItemValid(item.submenu, id, true))
            return true;
    }
    return false;
}

// Copies at most the buffer size less one character; returns the length copied.
MRESULT QueryItemText(HWND hwnd, MPARAM mp1, PSZ buffer) {
    ItemRef ref = FindItem(hwnd, SHORT1FROMMP(mp1), true);
    const USHORT size = SHORT2FROMMP(mp1);
    if (!ref.item || buffer == nullptr || size == 0) return MRFROMLONG(0);
    const size_t copied = std::min<size_t>(ref.item->text.size(), size - 1u);
    std::memcpy(buffer, ref.item->text.data(), copied);
    buffer[copied] = '\0';
    return MRFROMLONG(ULONG(copied));
}

MRESULT SetItemText(HWND hwnd, MPARAM mp1, PCSZ text) {
    ItemRef ref = FindItem(hwnd, SHORT1FROMMP(mp1), true);
    if (!ref.item) return MRFROMLONG(FALSE);
    ref.item->text = text ? text : "";
    WinInvalidateRect(ref.menu, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT SelectItem(HWND hwnd, MenuState& state, USHORT id) {
    for (size_t i = 0; i < state.items.size(); ++i) {
        if (state.items[i].id != id) continue;
        state.selected = LONG(i);
        WinInvalidateRect(hwnd, nullptr, FALSE);
        return MRFROMLONG(TRUE);
    }
    return MRFROMLONG(FALSE);
}

}  // namespace

MRESULT MenuItemMessage(HWND hwnd, MenuState& state, ULONG msg, MPARAM mp1, MPARAM mp2, bool& handled) {
    handled = true;
    switch (msg) {
        case MM_INSERTITEM:
            return InsertItem(hwnd, state, static_cast<const MENUITEM*>(mp1), static_cast<PCSZ>(mp2));
        case MM_DELETEITEM:
            return DeleteItem(hwnd, state, SHORT1FROMMP(mp1));
        case MM_QUERYITEM:
            return QueryItem(hwnd, mp1, static_cast<MENUITEM*>(mp2));
        case MM_QUERYITEMCOUNT:
            return MRFROMLONG(ULONG(state.items.size()));
        case MM_QUERYITEMATTR:
            return QueryItemAttr(hwnd, mp1, mp2);
        case MM_SETITEMATTR:
            return SetItemAttr(hwnd, mp1, mp2);
        case MM_ISITEMVALID:
            return MRFROMLONG(ItemValid(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)));
        case MM_QUERYITEMTEXT:
            return QueryItemText(hwnd, mp1, static_cast<PSZ>(mp2));
        case MM_SETITEMTEXT:
            return SetItemText(hwnd, mp1, static_cast<PCSZ>(mp2));
        case MM_SELECTITEM:
            return SelectItem(hwnd, state, SHORT1FROMMP(mp1));
        case MM_QUERYSELITEMID:
            return MRFROMSHORT(state.selected >= 0 ? state.items[size_t(state.selected)].id
                                                   : USHORT(MIT_NONE));
        case MM_ITEMIDFROMPOSITION: {
            const USHORT pos = SHORT1FROMMP(mp1);
            return MRFROMSHORT(pos < state.items.size() ? state.items[pos].id : USHORT(MIT_ERROR));
        }
        default:
            handled = false;
            return nullptr;
    }
}

}  // namespace platform::controls
