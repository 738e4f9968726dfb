// The surfaces windows draw into: one per top-level window (a child of the desktop or of the object
// window, or the desktop itself), as large as the window in logical pixels and DeviceScale() times that in
// device pixels (cairo's device scale); its descendants draw into it too.
//
// A surface is made when its window first draws, starting white, and made anew when the window's size has
// changed, keeping what was drawn at its lower-left corner; a window without pixels (no width or no height)
// keeps none and draws into one empty surface that all such windows share. Surfaces of destroyed windows are
// dropped when their number has grown by a quarter since the last drop: a new surface then costs no look at
// every other one (a bar makes a flyover per task at each show), and at most a quarter more surfaces are
// kept.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>

#include "gpi/CairoHandles.h"
#include "platform/types.h"

namespace platform::gpi {

struct WindowTarget {
    SurfacePtr surface;  // a reference of its own
    POINTL origin;       // the window's lower-left corner in the surface, counted from its lower-left corner
    SIZEL size;          // the window's size
};

class WindowSurfaces {
  public:
    static WindowSurfaces& Instance();

    // Where `hwnd` draws; false when it is not a window.
    bool QueryTarget(HWND hwnd, WindowTarget& target);

    // The surface of top-level window `hwnd` at its current size (a new reference), or null.
    SurfacePtr SurfaceOf(HWND hwnd);

  private:
    SurfacePtr SurfaceSized(HWND topLevel, SIZEL size);
    void DropDestroyedWindows();

    std::mutex mutex_;
    std::map<HWND, SurfacePtr> surfaces_;
    std::size_t keptAtLastDrop_ = 0;
};

}  // namespace platform::gpi
