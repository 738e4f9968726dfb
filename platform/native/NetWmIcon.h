// A client's icon from its _NET_WM_ICON: a list of images, each its width, its height and width x height
// pixels of non-premultiplied ARGB. The smallest image of at least 32 x 32 (else the largest) becomes the
// icon, the smallest of at least 16 x 16 its mini variant. A list whose sizes do not fit its length is used
// up to the last image that fits; one with none gives no icon.
#pragma once

#include <span>

#include "platform/types.h"

namespace platform::native {

// A new icon (the caller owns it), or 0.
HPOINTER IconFromNetWmIcon(std::span<const unsigned long> items);

}  // namespace platform::native
