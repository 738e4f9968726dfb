// A palette's window: a frame titled with the palette's name whose client shows the items, marks the
// selected one, and turns presses and drags of items with mouse button 1 into selections and drops
// (PaletteDrag). The window belongs to the thread that opens it; it opens again with nothing selected.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

#include "wps/palettes/Palette.h"
#include "wps/palettes/PaletteDrag.h"

namespace platform::wps {

class PaletteWindow {
  public:
    explicit PaletteWindow(std::unique_ptr<Palette> palette);
    ~PaletteWindow();
    PaletteWindow(const PaletteWindow&) = delete;
    PaletteWindow& operator=(const PaletteWindow&) = delete;

    // Creates the window when it is not open, with its upper-right corner at `topRight` (screen), then
    // shows it on top and activates it. The frame, or 0 when it cannot be made.
    HWND Open(POINTL topRight);
    void Close();
    HWND Frame() const { return frame_.load(); }

    std::optional<std::size_t> Selection() const { return selection_; }
    // The middle of the item in screen coordinates; false when the window is not open or there is no such
    // item.
    bool ItemCenter(std::size_t index, POINTL* center) const;

  private:
    static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    MRESULT Handle(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    void Paint();
    void OnButton1Down(POINTL inClient);
    bool OnMouseMove(POINTL inClient);
    bool OnButton1Up(POINTL inClient, USHORT keyFlags);
    void Select(std::size_t index);
    POINTL ToScreen(POINTL inClient) const;
    void FitFrameToClient(POINTL topRight);

    std::unique_ptr<Palette> palette_;
    PaletteDrag drag_;
    std::atomic<HWND> frame_ = NULLHANDLE;  // asked for from other threads
    HWND client_ = NULLHANDLE;
    std::optional<std::size_t> selection_;
};

}  // namespace platform::wps
