// One palette of the object desktop: its items laid out in the client area of its window, how each item is
// drawn, the pointer shown while one is dragged, and what dropping one on a window does.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/types.h"

namespace platform::wps {

class Palette {
  public:
    virtual ~Palette() = default;

    virtual const char* Title() const = 0;
    virtual std::size_t ItemCount() const = 0;
    // The client area that shows every item.
    virtual SIZEL ClientSize() const = 0;
    // Where item `index` is, in client coordinates.
    virtual RECTL ItemRect(std::size_t index) const = 0;
    // Draws the item into a presentation space whose colour arguments are RGB values (LCOLF_RGB).
    virtual void PaintItem(HPS hps, std::size_t index, bool selected) const = 0;
    // A new pointer that shows the item while it is dragged; the caller destroys it.
    virtual HPOINTER MakeDragPointer(std::size_t index) const = 0;
    // Gives `target` the item as a presentation parameter; `ctrl` says the Ctrl key was held at the drop.
    virtual BOOL Drop(std::size_t index, HWND target, bool ctrl) const = 0;

    // The item at a point of the client area, if any.
    std::optional<std::size_t> ItemAt(POINTL at) const;
};

}  // namespace platform::wps
