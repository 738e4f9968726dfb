// One press of mouse button 1 on a palette item, from the press to the release. The palette's window
// captures the pointer at the press. Once the pointer has moved further than a few pixels the item is
// being dragged: the drag pointer shows it. At the release a drag drops the item on the window under the
// pointer; a press released without that movement only selects the item.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/types.h"
#include "wps/palettes/Palette.h"

namespace platform::wps {

class PaletteDrag {
  public:
    explicit PaletteDrag(const Palette& palette) : palette_(palette) {}
    ~PaletteDrag();
    PaletteDrag(const PaletteDrag&) = delete;
    PaletteDrag& operator=(const PaletteDrag&) = delete;

    // Button 1 went down on item `index` of the palette's window `window`, at `at` (screen coordinates).
    void Press(HWND window, std::size_t index, POINTL at);
    // The pointer moved to `at` (screen). False when no press is being tracked.
    bool Move(POINTL at);
    // Button 1 went up at `at` (screen); `ctrl`: the Ctrl key was down. Ends the tracking and, for a drag,
    // drops the item on the window under the pointer (DropTarget). False when no press was being tracked.
    bool Release(POINTL at, bool ctrl);

    // Ends the tracking without a drop: the capture goes, the arrow pointer comes back.
    void End();

  private:
    bool Dragging() const { return dragging_; }
    void StartDragging();

    const Palette& palette_;
    HWND window_ = NULLHANDLE;
    std::optional<std::size_t> item_;
    POINTL start_{};
    bool dragging_ = false;
    HPOINTER pointer_ = NULLHANDLE;
};

// The window a drop at `at` (screen) lands on, or 0 when it lands on nothing that takes drops: the bare
// desktop, the object desktop's window, or a palette.
HWND DropTarget(POINTL at);

}  // namespace platform::wps
