// One shared-memory buffer of ARGB pixels (cairo's ARGB32, premultiplied) that a surface shows. It is
// busy from its attach until the compositor releases it; a surface keeps two and draws into the free one.
#pragma once

#include <wayland-client.h>

#include <cstddef>
#include <cstdint>

namespace platform::wayland {

class ShmBuffer {
  public:
    ShmBuffer() = default;
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    // Makes the buffer `width` x `height` pixels (a buffer of that size is kept); false when the memory
    // cannot be had.
    bool Resize(wl_shm* shm, int width, int height);
    std::uint32_t* Row(int row) { return pixels_ + static_cast<std::size_t>(row) * width_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Busy() const { return busy_; }
    // Attaches the buffer to `surface`; it is busy until the compositor releases it.
    void Attach(wl_surface* surface);

  private:
    void Free();

    wl_buffer* buffer_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    std::size_t bytes_ = 0;
    int width_ = 0, height_ = 0;
    bool busy_ = false;
};

}  // namespace platform::wayland
