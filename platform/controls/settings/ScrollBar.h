// A scroll bar drawn inside a control: an arrow button at each end and, in the trough between, a thumb
// whose length and place show which part of the content is in view. Arrows step a line, the trough on
// either side of the thumb steps a page.
#pragma once

#include "platform/gpi.h"

namespace platform::controls {

// What a scroll bar shows: `first` of the `total` units of content is the first in view, `visible` are in
// view.
struct ScrollRange {
    LONG first;
    LONG visible;
    LONG total;
};

// Where a press on the bar lands: towards the start (up, left) or the end (down, right), by a line or a
// page; on the thumb, or outside the bar.
enum class ScrollHit { LineBack, LineForward, PageBack, PageForward, Thumb, None };

class ScrollBar {
  public:
    ScrollBar(const RECTL& bar, bool vertical, const ScrollRange& range);

    ScrollHit HitTest(LONG x, LONG y) const;
    void Paint(HPS hps) const;

    // Dragging the thumb: where along the thumb the pointer took hold of it, and the first unit in view
    // when the pointer is at (x, y) still holding it there.
    LONG Grip(LONG x, LONG y) const;
    LONG FirstWhenDragged(LONG x, LONG y, LONG grip) const;

  private:
    // Along the bar, the start counted from the back arrow: the top of a vertical bar, the left of a
    // horizontal one.
    RECTL Part(LONG from, LONG to) const;
    LONG Along(LONG x, LONG y) const;

    RECTL bar_;
    bool vertical_;
    LONG side_;        // of the square arrow buttons
    LONG length_;      // of the whole bar along its direction
    LONG hidden_;      // units of content out of view
    LONG thumbStart_;  // along the bar
    LONG thumbEnd_;
};

}  // namespace platform::controls
