// A client's icon from its _NET_WM_ICON: a list of images, each its width, its height and width x height
// pixels of non-premultiplied ARGB. The image nearest 32 x 32 device pixels becomes the icon, the one nearest
// 16 x 16 its mini variant, each scaled to its size (64 x 64 and 32 x 32 at device scale 2). A list whose
// sizes do not fit its length is used up to the last image that fits; one with none gives no icon.
#pragma once

#include <span>

#include "platform/types.h"

namespace platform::native {

// A new icon (the caller owns it), or 0.
HPOINTER IconFromNetWmIcon(std::span<const unsigned long> items);

}  // namespace platform::native
