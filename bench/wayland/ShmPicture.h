// A picture in shared memory that the compositor reads (a surface's buffer) or writes (a screen copy):
// 32-bit pixels, rows of `stride` bytes.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <span>

class ShmPicture {
  public:
    // A stride of 0 is width * 4.
    ShmPicture(wl_shm* shm, int width, int height, std::uint32_t format, int stride = 0);
    ~ShmPicture();
    ShmPicture(const ShmPicture&) = delete;
    ShmPicture& operator=(const ShmPicture&) = delete;

    bool Made() const { return buffer_ != nullptr; }
    wl_buffer* Buffer() const { return buffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row `y` of the picture (its first Width() pixels).
    std::span<std::uint32_t> Row(int y);
    std::span<const std::uint32_t> Row(int y) const;
    void Fill(std::uint32_t pixel);

  private:
    int width_, height_, stride_;
    std::size_t size_ = 0;
    void* data_ = nullptr;
    wl_buffer* buffer_ = nullptr;
};
